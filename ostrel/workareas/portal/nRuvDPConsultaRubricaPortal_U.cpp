/*
 * Checks the payroll's pay items against the rubrics that the eSocial portal shows. A run loads
 * the pay items and the company's table identifier, then starts a browser session of its own with
 * an observer that fills the rubric grid; when the observer reports the end, the comparison walks
 * that grid and writes the differences to the other one. One flag spans the whole run and turns a
 * second one away; the completion callback or the error path clears it. The session holds a plain
 * pointer to the observer, so it has to be destroyed before the observer is.
 */
#include "nRuvDPConsultaRubricaPortal_U.h"

#include <cctype>
#include <stdexcept>

#include "nRuvDpNavegadorDomesticoMei_U.h"
#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nData_U.h"
#include "platform/framework/values/nInteiroDeTexto_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using namespace fw;
using namespace report;

namespace {

constexpr const char* kCaptionConsultaRubrica = "Consulta Rubrica Portal eSocial ";

constexpr TnFatosClasse kFatosConsultaRubricaPortal{.categoria = menu::kConsultasESocialFolha,
                                                    .caption = kCaptionConsultaRubrica,
                                                    .modulo = kModuloFolha};

// nome is the dataset field and legenda its label; the inconsistency rows show the label as the
// name of the differing field.
struct TnCampoRubrica {
  const char* nome;
  const char* legenda;
};
// The portal rubric's values in the order the page gives them.
constexpr TnCampoRubrica kCamposRubrica[] = {
    {"Identificadortabela", "Identificação da Tabela de Rubrica utilizada na Empresa"},
    {"IncicioValidade", "IncicioValidade"},
    {"TerminoValidade", "TerminoValidade"},
    {"DescricaoRubrica", "DescricaoRubrica"},
    {"NaturezaRubrica", "Código Natureza da Rúbrica"},
    {"TipoRubrica", "Tipo Rubrica"},
    {"IncidenciaCP", "Incidência Tributária Previdência Social"},
    {"IncidenciaIR", "Incidência Tributária para IRRF"},
    {"IncidenciaFGTS", "Incidência Tributária para FGTS"},
    {"IncidenciaContribSindical", "Incidência Tributária Contribuição Sindical Laboral"},
};
// The order is the one in which the rows are added: pay item, field, portal value, system value.
// CriarCamposTexto also recognizes this table by its count of four.
constexpr TnCampoRubrica kCamposInconsistencia[] = {
    {"Evento", "Evento"},
    {"CampoIncorreto", "Campo incorreto"},
    {"ValorEncontradoPortal", "Valor encontrado no portal"},
    {"ValorNoSistema", "Valor no sistema"},
};

// The pay item's incidences and the portal fields they answer.
constexpr std::pair<const char*, const char*> kIncidencias[] = {{"INCIDESOCIALCP", "IncidenciaCP"},
                                                               {"INCIDESOCIALIRRF", "IncidenciaIR"},
                                                               {"INCIDESOCIALFGTS", "IncidenciaFGTS"},
                                                               {"INCIDESOCIALCONTRSIND", "IncidenciaContribSindical"}};

// The whole number a text begins with (blanks first skipped); 0 when none.
int InteiroInicial(std::string_view texto) {
  // Reading stops at the first character that is not a digit, so "11 - Base" gives 11 and "Base"
  // gives 0; a sign is not accepted. The cast keeps isdigit defined for bytes that are negative as
  // char.
  texto = ApararEspacos(texto);
  std::size_t fim = 0;
  while (fim < texto.size() && std::isdigit(static_cast<unsigned char>(texto[fim]))) ++fim;
  return InteiroDeTextoOuZero(texto.substr(0, fim));
}

// The text after the marker, up to the end or the stop character.
std::string DepoisDe(const std::string& texto, const std::string& marcador, char parada = '\0') {
  // With the stop '-', "Identificador da Tabela: 1 - Rubrica: 25" gives "1". A missing marker
  // gives the empty text, and a stop that is not found leaves the rest whole.
  const auto inicio = texto.find(marcador);
  if (inicio == std::string::npos) return {};
  std::string resto = texto.substr(inicio + marcador.size());
  if (parada) resto = resto.substr(0, resto.find(parada));
  return std::string(ApararEspacos(resto));
}

// The portal's kind the pay item's TIPOEVENTO must show ("" none of the three).
std::string TipoPortalDoEvento(int tipo) {
  switch (tipo) {
    case 1:
    case 2:
      return "Venc.";
    case 3:
      return "Desc.";
    case 4:
    case 5:
    case 7:
      return "Inf.";
    default:
      return {};
  }
}

std::string TextoDoCampo(const TnField& campo) { return campo.EhNulo() ? std::string() : campo.ComoString(); }

void CriarCamposTexto(TnClientDataSet& ds, const TnCampoRubrica* campos, std::size_t n, int tamanho) {
  for (std::size_t i = 0; i < n; ++i) {
    // The first column of the four-column table holds code and description together, or the long
    // not-found message, so it gets 200 whatever tamanho says. The fields have to exist before
    // CreateDataSet is called.
    TnField& f = ds.AdicionarCampo(campos[i].nome, {TnTipoCampo::String, i == 0 && n == 4 ? 200 : tamanho});
    f.DisplayLabel = campos[i].legenda;
  }
  ds.CreateDataSet();
}

}  // namespace

bool TipoRubricaConfere(int tipoEvento, const std::string& tipoPortal) {
  const std::string esperado = TipoPortalDoEvento(tipoEvento);
  if (!esperado.empty()) return tipoPortal == esperado;
  // For a kind without a portal word the test is reversed: 6 agrees with "" or "Outro" and
  // disagrees with "Venc.". A null TIPOEVENTO arrives as 0 and falls under the same rule.
  return tipoPortal != "Venc." && tipoPortal != "Desc." && tipoPortal != "Inf.";
}

// Defined here because the header itself only forward-declares TnClientDataSet, and the unique_ptr
// member needs the complete type to destroy it.
TnRuvDPConsultaRubricaPortal::TnRuvDPConsultaRubricaPortal() = default;
TnRuvDPConsultaRubricaPortal::~TnRuvDPConsultaRubricaPortal() = default;

void TnRuvDPConsultaRubricaPortal::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                                    const TnModulos& rodando) {
  TnAction* acao = AdicionarActionDe<TnRuvDPConsultaRubricaPortal>(lista, kFatosConsultaRubricaPortal, executar, rodando);
  if (!acao) return;
  acao->SetHint(kCaptionConsultaRubrica);
  // While the hidden eSocial items are off, the action stays in the list but with its menu and
  // HTTP switches turned off.
  if (!HabilitaEsocialOcultos()) acao->SetCriarMenu(false).SetCriarHTTP(false);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDPConsultaRubricaPortal::CriarParametros() {
  TnDMPowerParamcxGrid::CriarParametros();
  Params()
      .AddItemEntrada("pCodigoEmpresa", "Empresa", "CODIGOEMPRESA")
      .SetRequired(true)
      .SetValorPadrao(Contexto().PegarValorExternalVar("gCodigoEmpresa"));
}

void TnRuvDPConsultaRubricaPortal::AntesConfigurar() {
  TnDMPowerParamcxGrid::AntesConfigurar();
  // Both grids are filled by the run, not by a query. The index on the identification text sets
  // the order in which Comparar walks the rubrics, and so the order of the inconsistencies.
  TnClientDataSet& inconsistencias = AddTab(kGradeInconsistencias, "Inconsistências");
  CriarCamposTexto(inconsistencias, kCamposInconsistencia, std::size(kCamposInconsistencia), 100);
  TnClientDataSet& rubricas = AddTab(kGradeRubricasPortal, "Rubricas do Portal");
  CriarCamposTexto(rubricas, kCamposRubrica, std::size(kCamposRubrica), 200);
  rubricas.SetIndexFieldNames(kCamposRubrica[0].nome);
}

// The portal rubrics are read, never typed; the grid shows the inconsistencies.
void TnRuvDPConsultaRubricaPortal::DepoisConfigurar() {
  TnDMPowerParamcxGrid::DepoisConfigurar();
  SetMsgTreeExibir(true);
  SomenteLeituraExceto(kGradeInconsistencias, {});
  SomenteLeituraExceto(kGradeRubricasPortal, {});
  SetGradeVisivel(kGradeRubricasPortal, false);
  FProcessandoDados = false;
}

void TnRuvDPConsultaRubricaPortal::DataModuleDestroy() {
  LiberarNavegador();
  FCdsEvento.reset();
  TnDMPowerParamcxGrid::DataModuleDestroy();
}

// ---------------------------------------------------------------- the run

// A run already walking the portal is left alone.
void TnRuvDPConsultaRubricaPortal::Executar() {
  if (FProcessandoDados) return;
  TnDMPowerParamcxGrid::Executar();
  // Raised only after the base has run, so an error there leaves the flag down. Pay items and
  // identifier are loaded before the browser starts because the completion callback compares
  // against both.
  FProcessandoDados = true;
  try {
    CarregarEventos();
    CarregarIdentificador();
    IniciarNavegador();
  } catch (...) {
    // Undoes what the run had set up, so that the next attempt is not turned away by the flag, and
    // then passes the error on.
    FProcessandoDados = false;
    FProgresso.visivel = false;
    LiberarNavegador();
    throw;
  }
}

void TnRuvDPConsultaRubricaPortal::CarregarEventos() {
  // Read once for the whole run; each rubric is then looked up with Locate on the indexed code
  // instead of a query of its own.
  FCdsEvento = Contexto().Conexao().AbrirRO(
      "SELECT CODIGOEVENTO, DESCREVENTO, TIPOEVENTO, INCIDESOCIALCP, INCIDESOCIALIRRF, INCIDESOCIALFGTS, "
      "INCIDESOCIALCONTRSIND, CODIGOEVENTOESOCIAL FROM EVENTO ORDER BY CODIGOEVENTO");
  FCdsEvento->SetIndexFieldNames("CODIGOEVENTO");
}

void TnRuvDPConsultaRubricaPortal::CarregarIdentificador() {
  // Configurations that start after today are left out and the latest start comes first. A null
  // result leaves the identifier empty, which then equals only a rubric text that names no table.
  const TnValor id = PegarValorCampo(Contexto().Conexao(), "ESOCIALCFG", "IDTABRUBR",
                                     "CODIGOEMPRESA = :CODIGOEMPRESA AND DATAINICIAL <= :HOJE ORDER BY DATAINICIAL DESC",
                                     {{"CODIGOEMPRESA", TnValor(InteiroDeTextoOuZero(GetControlValues("pCodigoEmpresa")))},
                                      {"HOJE", TnValor(TnData::Hoje())}});
  FIdentificadorRubrica = id.EhNulo() ? std::string() : std::string(ApararEspacos(id.ComoString()));
}

// A session of the check's own, under its instance name: the domestic work
// area's session and its run are never touched.
void TnRuvDPConsultaRubricaPortal::IniciarNavegador() {
  LiberarNavegador();
  TnDM& dm = CriarDM(kClasseNavegadorDomesticoMei, nullptr, kSufixoNavegadorRubrica);
  FNavegador = dynamic_cast<TnRuvDpNavegadorDomesticoMei*>(&dm);
  if (!FNavegador) {
    // A module of another class is destroyed at once, because FNavegador stays null and
    // LiberarNavegador would not find it later.
    DestruirDM(&dm);
    throw std::logic_error("A classe TnRuvDpNavegadorDomesticoMei não é o navegador do portal");
  }
  FNavegador->SetMsgTreeExibir(false);
  FNavegador->DefinirParametro("pCodigoEmpresa", GetControlValues("pCodigoEmpresa"));
  // Reset first, so that nothing of an earlier run shows. The total counts letters while the
  // portal is read and becomes the number of rubrics in Comparar.
  FProgresso = {};
  FProgresso.visivel = true;
  FProgresso.total = kLetrasRubrica;
  FProgresso.textoTotal = kTextoAguardeCarregando;
  FControladorNavegacao = std::make_unique<TnRuvOConsultaRubricaPortal>(Rubricas(), FProgresso);
  // The flag falls last, so a run asked for during the comparison is still ignored. The callback
  // uses this object, and LiberarNavegador drops the controller it was given to.
  FControladorNavegacao->AvisarQuandoTerminar([this] {
    Comparar();
    FProgresso.visivel = false;
    FProcessandoDados = false;
  });
  // The step is there before the login: the start page hands it the session.
  FNavegador->RegisterObserver(FControladorNavegacao.get());
  FNavegador->Processar();
}

void TnRuvDPConsultaRubricaPortal::LiberarNavegador() {
  // At the context's end the session, newer, may have gone first.
  TnDM* navegador = FNavegador;
  // The member is cleared before the destruction, so Navegador() no longer hands out the session
  // while it goes down. The observer is released last because the session was given its address.
  FNavegador = nullptr;
  if (navegador && InstanciasDM(Contexto()).Usos(*navegador) > 0) InstanciasDM(Contexto()).DestruirDM(navegador);
  FControladorNavegacao.reset();
}

// ---------------------------------------------------------------- the comparison

void TnRuvDPConsultaRubricaPortal::Comparar() {
  TnClientDataSet& rubricas = Rubricas();
  Inconsistencias().EsvaziarLinhas();
  FEncontrouRegistros = false;
  FProgresso.total = rubricas.RecordCount();
  FProgresso.posicao = 0;
  FProgresso.textoTotal = " Validando Registros";
  for (rubricas.First(); !rubricas.Eof(); rubricas.Next()) {
    CompararRubrica(rubricas);
    ++FProgresso.posicao;
  }
  // The flag is raised by a rubric that matches in code and table, even when its values agree. An
  // empty grid therefore means that no difference was found, while the single row below means that
  // nothing could be compared.
  if (FEncontrouRegistros) return;
  const TnField& id = rubricas.FieldByName("Identificadortabela");
  const std::string portal = rubricas.IsEmpty() ? std::string() : std::string(ApararEspacos(TextoDoCampo(id)));
  Inconsistencias().AdicionarLinha({TnValor(std::string(kMsgRubricaNaoEncontrada)), TnValor(id.DisplayLabel),
                                    TnValor(portal), TnValor("Identificador da Tabela: " + FIdentificadorRubrica)});
}

void TnRuvDPConsultaRubricaPortal::CompararRubrica(TnClientDataSet& rubricas) {
  const std::string identificacao = TextoDoCampo(rubricas.FieldByName("Identificadortabela"));
  const int codigo = InteiroInicial(DepoisDe(identificacao, "Rubrica:"));
  // Locate also leaves FCdsEvento on the pay item, and the reads below and in Inconsistencia
  // depend on that position. A rubric whose code the payroll does not have is passed over without
  // a row.
  if (!FCdsEvento || !FCdsEvento->Locate("CODIGOEVENTO", {TnValor(codigo)})) return;
  const std::string tabela = DepoisDe(identificacao, "Identificador da Tabela:", '-');
  if (tabela != FIdentificadorRubrica) return;
  FEncontrouRegistros = true;
  const auto portal = [&](const char* campo) { return std::string(ApararEspacos(TextoDoCampo(rubricas.FieldByName(campo)))); };
  const auto rotulo = [&](const char* campo) { return rubricas.FieldByName(campo).DisplayLabel; };
  const TnField& natureza = FCdsEvento->FieldByName("CODIGOEVENTOESOCIAL");
  // The nature is compared as trimmed text, so "0100" and "100" would differ; a null counts as
  // blank.
  if (std::string(ApararEspacos(TextoDoCampo(natureza))) != portal("NaturezaRubrica"))
    Inconsistencia(rotulo("NaturezaRubrica"), portal("NaturezaRubrica"), TextoDoCampo(natureza));
  const TnField& tipo = FCdsEvento->FieldByName("TIPOEVENTO");
  if (!TipoRubricaConfere(tipo.EhNulo() ? 0 : tipo.ComoInteger(), portal("TipoRubrica")))
    Inconsistencia(rotulo("TipoRubrica"), portal("TipoRubrica"), TextoDoCampo(tipo));
  for (const auto& [coluna, campo] : kIncidencias) {
    const TnField& incidencia = FCdsEvento->FieldByName(coluna);
    const int sistema = incidencia.EhNulo() ? 0 : incidencia.ComoInteger();
    // Incidences are compared as numbers: "11 - Base" agrees with 11, and a null agrees with a
    // blank, both being 0. The row shows the full texts instead of the numbers.
    if (sistema != InteiroInicial(portal(campo))) Inconsistencia(rotulo(campo), portal(campo), TextoDoCampo(incidencia));
  }
}

void TnRuvDPConsultaRubricaPortal::Inconsistencia(const std::string& campo, const std::string& valorPortal,
                                                  const std::string& valorSistema) {
  const std::string evento =
      TextoDoCampo(FCdsEvento->FieldByName("CODIGOEVENTO")) + " - " + TextoDoCampo(FCdsEvento->FieldByName("DESCREVENTO"));
  Inconsistencias().AdicionarLinha({TnValor(evento), TnValor(campo), TnValor(valorPortal), TnValor(valorSistema)});
}

}  // namespace ostrel

namespace nRuvDPConsultaRubricaPortal_U {
namespace {
// The unit takes the same facts record as GerarPrincAction, so caption, category and module cannot
// differ between the two.
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<ostrel::TnRuvDPConsultaRubricaPortal>(
                                           ostrel::kFatosConsultaRubricaPortal));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDPConsultaRubricaPortal_U
