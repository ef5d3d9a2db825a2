#include "nDemoDomesticas_U.h"

#include <cstdint>

#include "nRuvDMCfgESocialDom_U.h"
#include "platform/bookkeeping/nCofreLocal_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace corvane {

using namespace fw;

namespace {
constexpr const char* kSenhaDemonstracao = "demo-gov.br-2025";
}  // namespace

std::string CifrarSenhaDomesticaDemonstracao(TnDMConexao& conexao) {
  const TnParametros empresa{{"EMPRESA", static_cast<std::int16_t>(kEmpresaDomesticaDemonstracao)}};
  auto cfg = conexao.Abrir("SELECT SENHAEGOV FROM CFGESOCIALDOM WHERE CODIGOEMPRESA = :EMPRESA", empresa, 1);
  if (cfg->IsEmpty() || !cfg->FieldByName("SENHAEGOV").EhNulo()) return {};
  TnParametros p = empresa;
  p.Adicionar("SENHA", bookkeeping::TnCofreLocal::Cifrar(kSenhaDemonstracao,
                                                         ContextoSenhaEGov(kEmpresaDomesticaDemonstracao)));
  conexao.Executar("UPDATE CFGESOCIALDOM SET SENHAEGOV = :SENHA WHERE CODIGOEMPRESA = :EMPRESA", p);
  return "Senha do portal da empregadora doméstica da demonstração cifrada";
}

namespace {
const TnRegistroPassoDemo kPassoSenhaDomestica({.nome = "Senha da empregadora doméstica da demonstração",
                                                .ordem = 40,
                                                .executar = CifrarSenhaDomesticaDemonstracao});
}  // namespace

}  // namespace corvane
