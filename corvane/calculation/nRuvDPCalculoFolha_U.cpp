#include "nRuvDPCalculoFolha_U.h"

#include <map>
#include <stdexcept>
#include <string>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/payroll/engine/nCalculoFolha_U.h"
#include "platform/payroll/rules/nEventosPadrao_U.h"
#include "platform/payroll/engine/nSaidaCalculo_U.h"
#include "platform/framework/sql/nLinhaVigente_U.h"

namespace corvane {

using namespace fw;
using namespace report;

namespace {

// ---------------------------------------------------------------- class facts

constexpr TnFatosClasse kFatosCalculoFolha{.categoria = menu::kCalculoFolha, .caption = "Cálculo da Folha", .ordem = 10};

constexpr const char* kContratos = "pContratos";
constexpr const char* kSimulado = "pSimulado";
constexpr const char* kMemoria = "pMemoriaCalculo";

// The selection's company or period: a positive code, else the person is
// told to choose it.
int CodigoDaSelecao(TnContextoHost& contexto, const char* variavel, const char* oQue) {
  const std::string texto = contexto.PegarValorExternalVar(variavel);
  try {
    std::size_t usados = 0;
    const int codigo = std::stoi(texto, &usados);
    if (usados == texto.size() && codigo > 0) return codigo;
  } catch (const std::exception&) {
  }
  throw std::runtime_error(std::string("Selecione ") + oQue + ".");
}

}  // namespace

void TnRuvDPCalculoFolha::CriarParametros() {
  TnDMPowerParam::CriarParametros();
  Params()
      .AddItem(kContratos, "Contratos", {TnTipoCampo::String, 200})
      .SetHint("Só estes contratos (1,3-5); em branco, todos os do período");
  Params().AddItem(kSimulado, "Simular (calcula e mostra sem gravar)", {TnTipoCampo::Boolean}, TnControleParam::CheckBox);
  Params().AddItem(kMemoria, "Gravar a memória de cálculo", {TnTipoCampo::Boolean}, TnControleParam::CheckBox);
}

void TnRuvDPCalculoFolha::Executar() {
  TnDMPowerParam::Executar();
  TnContextoHost& contexto = Contexto();
  payroll::TnPedidoCalculo pedido;
  pedido.empresa = CodigoDaSelecao(contexto, "gCodigoEmpresa", "a empresa");
  pedido.periodo = CodigoDaSelecao(contexto, "gCodigoPerCalculo", "o período de cálculo");
  pedido.contratos = GetControlValues(kContratos);
  pedido.simulado = Param(kSimulado).AsBoolean();
  pedido.memoria = Param(kMemoria).AsBoolean();
  payroll::TCalculoFolha calculo;
  payroll::CalcularPedido(contexto.Conexao(), pedido, calculo);
  ListarResultado(calculo, pedido.empresa);
}

// One line per contract: its net, or why it was not calculated; then the
// run's own warnings and its timing.
void TnRuvDPCalculoFolha::ListarResultado(payroll::TCalculoFolha& calculo, int empresa) {
  const std::map<int, std::string> nomes = payroll::NomesContratos(Contexto().Conexao(), empresa);
  for (const payroll::TnResultadoContrato& r : calculo.Resultados()) {
    std::string contrato = "Contrato " + std::to_string(r.contrato);
    if (auto it = nomes.find(r.contrato); it != nomes.end()) contrato += " - " + it->second;
    if (r.falhou) {
      Mensagens().AddErro(contrato + ": " + (r.avisos.empty() ? std::string("não calculado") : r.avisos.front()));
      continue;
    }
    const payroll::TnItemCalculado* liquido = r.Item(payroll::kEventoLiquido);
    Mensagens().AddInformacao(contrato + ": líquido " + (liquido ? liquido->valor : TnDecimal()).ParaTextoBR(2));
    for (const std::string& aviso : r.avisos) Mensagens().AddAviso(contrato + ": " + aviso);
  }
  for (const std::string& aviso : payroll::AvisosGerais(calculo)) Mensagens().AddAviso(aviso);
  if (!calculo.MensagemTempo().empty()) Mensagens().AddInformacao(calculo.MensagemTempo());
}

}  // namespace corvane

namespace nRuvDPCalculoFolha_U {
namespace {
// The contract's latest apportionment lines (FUNCRATEIO of its latest first
// competence): the entry screens propose their other company, cost centre
// and class type.
const std::string kTextoFuncRateio04 =
    "SELECT T.CODIGOOUTEMP, T.CODIGOCENTROCUSTO, T.CODIGOPROFTIPOAULA FROM FUNCRATEIO T WHERE "
    "T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.CODIGOFUNCCONTR = :CODIGOFUNCCONTR AND " +
    fw::CondicaoVigente({.tabela = "FUNCRATEIO",
                         .coluna = "COMPETINICIAL",
                         .linha = "T",
                         .sub = "U",
                         .chaves = fw::ChavesContrato("T")}) +
    " ORDER BY T.SEQ";
const fw::TnUnidadeModulo kUnidade({.sqls = {{"FuncRateio04", kTextoFuncRateio04.c_str()}}},
                                   fw::Classe<corvane::TnRuvDPCalculoFolha>(corvane::kFatosCalculoFolha));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPCalculoFolha_U
