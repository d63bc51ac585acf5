/*
 * Builds a country database for the tests by writing a Perl script beside the target file and
 * running it with the target's path as its argument.
 */
#include "backend/backend_fixture.h"

#include <cstdlib>
#include <fstream>

#include <fmt/format.h>

namespace backend_test {

void WriteCountries(const std::filesystem::path& file, const std::map<std::string, std::string>& places) {
    std::string inserts;
    for (const auto& [network, country] : places) {
        inserts += fmt::format("$tree->insert_network('{}', {{ country => {{ iso_code => '{}' }} }});\n",
                               network, country);
    }
    const auto script = file.parent_path() / (file.filename().string() + ".pl");
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before perl reads it. The inserts stand between making the tree and writing it out.
    std::ofstream(script) << R"(use strict; use warnings; use MaxMind::DB::Writer::Tree;
my $tree = MaxMind::DB::Writer::Tree->new(
    ip_version => 6, remove_reserved_networks => 0, record_size => 24, database_type => 'Plinthar-Test-Country',
    languages => ['en'], description => { en => 'Countries for the tests' },
    map_key_type_callback => sub { { country => 'map', iso_code => 'utf8_string' }->{$_[0]} });
)" << inserts << R"(open my $out, '>:raw', $ARGV[0] or die; $tree->write_tree($out); close $out or die;
)";
    const int status = std::system(fmt::format("perl '{}' '{}'", script.string(), file.string()).c_str());
    if (status != 0) throw std::runtime_error("cannot write the country database");
}

}  // namespace backend_test
