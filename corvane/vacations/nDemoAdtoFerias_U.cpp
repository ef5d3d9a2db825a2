#include "nDemoAdtoFerias_U.h"

#include <string>
#include <vector>

#include "nRuvDMAdtoFerias_U.h"
#include "platform/framework/dictionary/nPassosDemo_U.h"
#include "platform/framework/interface/nInterlocutor_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nOperacoesModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/payroll/engine/nDemoCalculo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kInicioPeriodoDemo = "03/06/2024";
constexpr const char* kDataAdtoDemo = "15/07/2025";

}  // namespace

std::string GravarAdtoFeriasDemonstracao(TnDMConexao& conexao) {
  const bool existe = !conexao
                           .Abrir("SELECT 1 FROM ADTOFERIAS WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND "
                                  "DATAADTO = :D",
                                  {{"E", payroll::kEmpresaDemonstracao},
                                   {"C", kContratoAdtoDemonstracao},
                                   {"D", TnData::DeAnoMesDia(2025, 7, 15)}},
                                  1)
                           ->IsEmpty();
  if (existe) return {};
  TnContextoHost& contexto = TnContextoHost::Atual();
  // The save asks nothing; a question would fail the step with its text.
  TnEscopoRoteiro roteiro(contexto, std::vector<std::string>{});
  for (const char* nome : {"gCodigoEmpresa", "gCodigoEmpresaAtiva"})
    contexto.SetarValorExternalVar(nome, std::to_string(payroll::kEmpresaDemonstracao));
  auto& adiantamentos = CriarDMDe<TnRuvDMAdtoFerias>(kClasseAdtoFerias);
  try {
    IncluirRegistro(adiantamentos, {{"CODIGOEMPRESA", std::to_string(payroll::kEmpresaDemonstracao)},
                                    {"CODIGOFUNCCONTR", std::to_string(kContratoAdtoDemonstracao)},
                                    {"DATAINICIAL", kInicioPeriodoDemo},
                                    {"DATAADTO", kDataAdtoDemo},
                                    {"VALORADTO", "500,00"}});
  } catch (...) {
    DestruirDMDefinitivo(kClasseAdtoFerias);
    throw;
  }
  DestruirDMDefinitivo(kClasseAdtoFerias);
  return "Adiantamento de férias de demonstração gravado: contrato 2, 500,00 em 15/07/2025.";
}

namespace {

const TnRegistroPassoDemo kPasso({.nome = "Adiantamento de férias de demonstração",
                                  .ordem = 115,
                                  .executar = GravarAdtoFeriasDemonstracao});

}  // namespace

}  // namespace corvane
