#pragma once
// Where a database lives and how to reach it. A database is named by a
// Firebird file path (engine 0, embedded) or a PostgreSQL URI
// "postgresql://user[:password]@host[:port]/db[?options]" (engine 3).
#include <string>
#include <string_view>

namespace fw {

// 3 for "postgresql://" or "postgres://", else 0.
int TipoConDoBanco(std::string_view banco);

// The name fit for messages and logs: a URI's password (also "password=" in
// its options) becomes ***.
std::string MascararBanco(std::string_view banco);

// The database driver's connection text. Throws std::invalid_argument for a
// name that cannot be expressed safely (double quotes or control characters in a
// path; spaces, quotes or backslashes in a URI's parts).
std::string TextoConexaoDriver(const std::string& banco);

// Creates an empty UTF-8 database: the Firebird file (its folder too) or the
// PostgreSQL database on its server (through the maintenance database
// "postgres"). Throws EnBancoDados naming the database when it exists or fails.
void CriarBancoFisico(const std::string& banco);
// Throws EnBancoDados when a PostgreSQL server cannot be reached.
bool BancoExisteFisico(const std::string& banco);

}  // namespace fw
