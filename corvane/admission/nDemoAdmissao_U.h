#pragma once
// The demo company's admissions in the wizard's staging area: one staged
// (preliminary record, required and optional data, a child, the parents'
// names) dated after the demo's calculated month and finished through the
// persistence driver as a clerk finishes it, and a second left staged for
// the wizard. The staged columns come from the demo's own first contract
// (its job, location, schedule, salary), so that every history has a value.
//
// Reads the demo's contracts and histories; writes the staging tables and,
// through the driver, the person, contract and histories. A second run
// finds both and does nothing.
#include <map>
#include <string>

#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMConexao;
}

namespace corvane {

using TnColunasAdmissao = std::map<std::string, fw::TnValor>;

// The staged rows of an admission of the demo company: the preliminary
// record, the required and the optional data.
struct TnAdmissaoEncenada {
  TnColunasAdmissao preliminar;
  TnColunasAdmissao obrigatorios;
  TnColunasAdmissao naoObrigatorios;
};
TnAdmissaoEncenada AdmissaoPadraoDemonstracao(fw::TnDMConexao& conexao, int contrato, const std::string& cpf,
                                              fw::TnData admissao);

// What the "Dados Obrigatórios" step asks besides (address, work card,
// accounting location, union month, mother, journey), so that the admission
// can go through the wizard's steps and be finished.
void CompletarObrigatoriosDemonstracao(TnColunasAdmissao& obrigatorios);

// The demo step: what it staged and finished, one line each.
std::string AdmissoesDemonstracao(fw::TnDMConexao& conexao);

}  // namespace corvane
