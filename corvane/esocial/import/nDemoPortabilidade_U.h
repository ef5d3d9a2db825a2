#pragma once
// Two demo steps (platform/framework/dictionary/nPassosDemo_U.h): the demo
// company's data brought from a previous system, typed through their screens.
#include <string>

namespace fw {
class TnDMConexao;
}

namespace corvane {

// Order 66, after the demo import (its staged payments) and the write of
// its admissions (the payments' contracts): the imported S-1210 payments
// (IMPXMLPAGAMENTOS without CODIGOTRANSACAO) recorded as processed
// transactions ("Gerar Transação 1210" of TnRuvDMImpXMLPagamentos). What it
// recorded and the run's messages; empty when nothing was pending or
// recorded (a payment whose worker has no contract yet waits).
std::string RegistrarPagamentosImpXMLDemonstracao(fw::TnDMConexao& conexao);
// Order 62, after the demo import and its relations: two admissions of the
// demo company's first contracts (FUNCCONTRATO, FUNCPESSOA) as the previous
// system sent them (ESOCIALPORTABILIDADE) and one provisional job title of
// an imported S-1030 (IMPCARGORASCUNHO), each only while its table has none.
// What it wrote, one line each.
std::string GravarDadosSistemaAnteriorDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
