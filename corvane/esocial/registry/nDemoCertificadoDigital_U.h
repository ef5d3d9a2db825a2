#pragma once
// The demo company's A1 certificate: a self-signed e-CNPJ in the company's
// name and CNPJ (of its eSocial configuration), valid for ten years, made on
// the machine that builds the demo and recorded as a clerk records one.
// Empty when the company's certificate already opens; a new one takes the
// place of one that no longer opens here (expired, file or local key gone).
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

std::string GravarCertificadoDemonstracao(fw::TnDMConexao& conexao);

// Where the demo keeps its certificate files, never among a clerk's:
// TAVIREL_CERTIFICADOS when set (the tests' scratch folder), else beside a
// Firebird demo database ("x.fdb": "x.certificados"), else the system's
// temporary folder.
std::string PastaCertificadosDemonstracao(const fw::TnDMConexao& conexao);

}  // namespace corvane
