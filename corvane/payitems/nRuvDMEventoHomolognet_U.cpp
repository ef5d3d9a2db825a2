#include "nRuvDMEventoHomolognet_U.h"

#include <set>
#include <string_view>

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

// The values of the check list: Valor, Quantidade, Percentual, Valor Base de
// Cálculo; the control joins the marked ones with ';' ("1;2;3;4").
constexpr std::string_view kValoresPreenchimento[] = {"1", "2", "3", "4"};
constexpr char kSeparadorMarcados = ';';

bool ValorDoPreenchimento(std::string_view valor) {
  for (std::string_view v : kValoresPreenchimento)
    if (v == valor) return true;
  return false;
}

}  // namespace

std::string ProblemaCodigoEventoHomolognet(int codigo) {
  if (codigo <= kUltimoEventoHomolognetSistema) return kMsgHomolognetReservadoSistema;
  if (codigo <= kUltimoEventoHomolognetReservado) return kMsgHomolognetReservadoTavirel;
  return {};
}

bool PreenchimentoHomolognetValido(std::string_view marcados) {
  std::set<std::string_view> vistos;
  while (!marcados.empty()) {
    const std::size_t fim = marcados.find(kSeparadorMarcados);
    const std::string_view item = marcados.substr(0, fim);
    if (!ValorDoPreenchimento(item) || !vistos.insert(item).second) return false;
    if (fim == std::string_view::npos) break;
    marcados.remove_prefix(fim + 1);
    if (marcados.empty()) return false;  // a trailing separator
  }
  return true;
}

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEventoHomolognet{
    .categoria = menu::kEventos,
    .caption = "Evento Homolognet",
    .ordem = 40,
    .tabela = "EVENTOHOMOLOGNET",
    .sql = "SELECT T.* FROM EVENTOHOMOLOGNET T ORDER BY T.CODIGOEVENTOHOMOLOGNET"};
// A lookup the menu lists without an order of its own.
constexpr TnFatosClasse kFatosConsultaEventoHomolognet = ConsultaDe(
    kFatosEventoHomolognet,
    {.categoria = menu::kConsultaEventos, .caption = "Evento Homolognet", .direito = TnDireitoClasse::NaoControlado});
}  // namespace

// ---------------------------------------------------------------- the row

// Every save, so that a reserved row can be neither created nor changed here.
void TnRuvDMEventoHomolognet::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  ChecarCodigoReservado();
  ChecarPreenchimento();
}

void TnRuvDMEventoHomolognet::ChecarCodigoReservado() {
  const TnField& codigo = nClientDataSet().FieldByName("CODIGOEVENTOHOMOLOGNET");
  if (codigo.EhNulo()) return;  // the framework asks for the required field
  const std::string problema = ProblemaCodigoEventoHomolognet(codigo.ComoInteger());
  if (!problema.empty()) throw EnField(codigo.Nome(), problema);
}

// The check list keeps its own values: anything else typed at the command
// line is refused as a value outside a value list is.
void TnRuvDMEventoHomolognet::ChecarPreenchimento() {
  const TnField& campo = nClientDataSet().FieldByName("PREENCHIMENTOCAMPOS");
  if (campo.EhNulo() || PreenchimentoHomolognetValido(campo.ComoString())) return;
  throw EnField(campo.Nome(), "Valor inválido para " + campo.Nome() + "!");
}

void TnRuvDCEventoHomolognet::ConfigurarTabela() {
  TnDMConsulta::ConfigurarTabela();
  GetDefinicao("PREENCHIMENTOCAMPOS").SetDisplayLabel("Preenchimento - Itens Marcados");
  nClientDataSet().AddIndex("Descrição", "DESCREVENTOHOMOLOGNET");
}

}  // namespace corvane

namespace nRuvDMEventoHomolognet_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<corvane::TnRuvDMEventoHomolognet>(corvane::kFatosEventoHomolognet),
    fw::Classe<corvane::TnRuvDCEventoHomolognet>(corvane::kFatosConsultaEventoHomolognet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEventoHomolognet_U
