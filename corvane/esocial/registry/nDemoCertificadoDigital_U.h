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

}  // namespace corvane
