#include "nRuvDPRecalculoImp_U.h"

#include <cstdint>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "corvane/payitems/nRuvDMCalculoEvento_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nFiltroSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/engine/nSaidaCalculo_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosRecalculoImp{.categoria = menu::kCalculoFolha,
                                           .caption = kCaptionRecalculoImpostos,
                                           .ordem = 15};

// A positive code of the text, else 0.
int Codigo(const std::string& texto) {
  const std::string t(ApararEspacos(texto));
  try {
    std::size_t usados = 0;
    const int codigo = std::stoi(t, &usados);
    return usados == t.size() && codigo > 0 ? codigo : 0;
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void TnruvDPRecalculoImp::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params().AddItem(kParamFuncs, "Contratos", {TnTipoCampo::String, 200}).SetHint("Contratos a recalcular (1,3-5)");
  Params().AddItem(kParamOpcoesFiltro, "Opções de Filtro", {TnTipoCampo::String, 40})
      .SetValorPadrao(kOpcoesFiltroFicha)
      .SetVisible(false);
  Params().AddItem(kParamCodigoEmpresaRecalculo, "Empresa", {TnTipoCampo::String, 10}).SetVisible(false);
}

// The company the call names, else the selection's.
int TnruvDPRecalculoImp::Empresa() {
  const int dada = Codigo(GetControlValues(kParamCodigoEmpresaRecalculo));
  const int selecionada = Codigo(Contexto().PegarValorExternalVar("gCodigoEmpresa"));
  if (dada > 0 && selecionada > 0 && dada != selecionada)
    throw std::runtime_error("A empresa " + std::to_string(dada) + " não é a empresa selecionada.");
  if (dada > 0) return dada;
  if (selecionada > 0) return selecionada;
  throw std::runtime_error("Selecione a empresa.");
}

void TnruvDPRecalculoImp::Executar() {
  TnDMPowerParam::Executar();
  const std::string lista(ApararEspacos(GetControlValues(kParamFuncs)));
  if (lista.empty()) throw std::runtime_error(kMsgRecalculoSemContratos);
  LerIntervalo(lista);  // a malformed list is refused before anything runs
  payroll::TnPedidoCalculo pedido;
  pedido.empresa = Empresa();
  pedido.periodo = Codigo(Contexto().PegarValorExternalVar("gCodigoPerCalculo"));
  if (pedido.periodo == 0) throw std::runtime_error("Selecione o período de cálculo.");
  pedido.contratos = ContratosComFicha(pedido.empresa, pedido.periodo, lista);
  if (pedido.contratos.empty()) throw std::runtime_error(kMsgRecalculoSemFicha);
  payroll::TCalculoFolha calculo;
  payroll::CalcularPedido(Contexto().Conexao(), pedido, calculo);
  ListarResultado(calculo, pedido.empresa);
  AtualizarDM(kClasseFuncPerCalculo, pedido.empresa);
  AtualizarDM("TnRuvDMCalculoEvento", kSufixoFichaFinanceira, pedido.empresa);
  AtualizarDM("TnRuvDMCalculoRateio", kSufixoFichaFinanceira, pedido.empresa);
}

std::string TnruvDPRecalculoImp::ContratosComFicha(int empresa, int periodo, const std::string& lista) {
  auto ds = Contexto().Conexao().Abrir(
      "SELECT CODIGOFUNCCONTR FROM FUNCPERCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P ORDER BY 1",
      {{"E", empresa}, {"P", periodo}});
  std::vector<std::int64_t> contratos;
  for (ds->First(); !ds->Eof(); ds->Next()) {
    const TnValor contrato = ds->Fields(0).Valor();
    if (CheckInInclusion(contrato, lista)) contratos.push_back(contrato.ComoInt64());
  }
  return contratos.empty() ? std::string() : MontarInclusion(contratos);
}

// One line per contract: its net, or why it was not calculated; then the
// run's own warnings.
void TnruvDPRecalculoImp::ListarResultado(payroll::TCalculoFolha& calculo, int empresa) {
  const std::map<int, std::string> nomes = payroll::NomesContratos(Contexto().Conexao(), empresa);
  for (const payroll::TnResultadoContrato& r : calculo.Resultados()) {
    std::string contrato = "Contrato " + std::to_string(r.contrato);
    if (auto it = nomes.find(r.contrato); it != nomes.end()) contrato += " - " + it->second;
    if (r.falhou) {
      Mensagens().AddErro(contrato + ": " + (r.avisos.empty() ? std::string("não calculado") : r.avisos.front()));
      continue;
    }
    const payroll::TnItemCalculado* liquido = r.Item(payroll::kEventoLiquido);
    Mensagens().AddInformacao(contrato + ": impostos recalculados, líquido " +
                              (liquido ? liquido->valor : TnDecimal()).ParaTextoBR(2));
    for (const std::string& aviso : r.avisos) Mensagens().AddAviso(contrato + ": " + aviso);
  }
  for (const std::string& aviso : payroll::AvisosGerais(calculo)) Mensagens().AddAviso(aviso);
}

}  // namespace corvane

namespace nRuvDPRecalculoImp_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnruvDPRecalculoImp>(corvane::kFatosRecalculoImp));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPRecalculoImp_U
