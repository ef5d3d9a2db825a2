#include "nRuvDPCalculoProvisaoFeriasEmDias_U.h"

#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "nRuvDMProvisao13_U.h"
#include "nRuvDMProvisaoFeriasEmDias_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nProvisaoFeriasDias_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosCalculoProvisaoFeriasEmDias{.categoria = menu::kAreaProvisoes,
                                                          .caption = kCaptionCalculoProvisaoFeriasEmDias,
                                                          .ordem = 1,
                                                          .areaTrabalho = kClasseAreaTrabalhoProvisao};

int EmpresaSelecionada(TnContextoHost& contexto) {
  const std::string texto(ApararEspacos(contexto.PegarValorExternalVar("gCodigoEmpresa")));
  try {
    std::size_t usados = 0;
    const int codigo = std::stoi(texto, &usados);
    if (usados == texto.size() && codigo > 0) return codigo;
  } catch (const std::exception&) {
  }
  throw std::runtime_error("Selecione a empresa.");
}

}  // namespace

// Listed under the provisions work area, which owns it.
void TnRuvDPCalculoProvisaoFeriasEmDias::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem(kParamCompetProvisao, "Competência", {TnTipoCampo::Date}, TnControleParam::MesAno).SetRequired(true);
  Params()
      .AddItem(kParamContratosProvisao, "Contratos", {TnTipoCampo::String, 200})
      .SetHint("Só estes contratos (1,3-5); em branco, todos os da competência");
}

void TnRuvDPCalculoProvisaoFeriasEmDias::Executar() {
  TnDMPowerParam::Executar();
  TnContextoHost& contexto = Contexto();
  const int empresa = EmpresaSelecionada(contexto);
  const TnpqParamItem& compet = Param(kParamCompetProvisao);
  if (compet.EhNulo() || compet.AsDate().EhZero()) throw std::runtime_error("Informe a competência.");
  const std::string contratos(ApararEspacos(GetControlValues(kParamContratosProvisao)));
  if (!contratos.empty()) LerIntervalo(contratos);  // a malformed list is refused before anything runs
  const payroll::TnResultadoProvisaoFerias r =
      payroll::CalcularProvisaoFeriasEmDias(contexto.Conexao(), empresa, compet.AsDate(), contratos);
  for (const std::string& e : r.erros) Mensagens().AddErro(e);
  for (const std::string& i : r.informacoes) Mensagens().AddInformacao(i);
  Mensagens().AddInformacao("Provisão de férias de " + compet.AsDate().ParaTextoMesAno() + ": " +
                            std::to_string(r.linhas) + " linha(s) gravada(s), " + std::to_string(r.linhasRateio) +
                            " de rateio, " + std::to_string(r.apagadas) + " substituída(s).");
  AtualizarDM(kClasseProvisaoFeriasEmDias, empresa);
  AtualizarDM(kClasseProvisaoFeriasEmDiasRateio, empresa);
}

}  // namespace corvane

namespace nRuvDPCalculoProvisaoFeriasEmDias_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDPCalculoProvisaoFeriasEmDias>(corvane::kFatosCalculoProvisaoFeriasEmDias));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPCalculoProvisaoFeriasEmDias_U
