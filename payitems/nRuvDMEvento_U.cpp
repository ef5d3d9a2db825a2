#include "nRuvDMEvento_U.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <stdexcept>

#include "frame/nCategoriasMenu_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/interface/nAction_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nClassification_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/report/nDMPowerParam_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr TnFatosClasse kFatosEvento{.categoria = menu::kEventos,
                                     .caption = "Eventos",
                                     .ordem = 10,
                                     .imageIndex = 72,
                                     .tabela = "EVENTO",
                                     .sql = "SELECT T.* FROM EVENTO T ORDER BY T.CODIGOEVENTO",
                                     .shortCut = "Ctrl+Shift+E"};
constexpr TnFatosClasse kFatosConsultaEvento = ConsultaDe(kFatosEvento);

// The pay items of a structure, lowest code first.
constexpr const char* kTextoEventosDaEstrutura =
    "SELECT E.* FROM EVENTO E WHERE E.CODIGOESTRUT = :CODIGOESTRUT ORDER BY E.CODIGOEVENTO";

constexpr const char* kClasseListaEstrutura = "TnRuvDPListaEstrutura";
constexpr const char* kClasseEventoHistorico = "TnRuvDMEventoHistorico";
constexpr const char* kActOrdenarEventos = "actOrdenarEventos";
constexpr const char* kActEventoHistorico = "actEventoHistorico";

// The vacation-advance pay items: maintained by the vacation screens.
constexpr std::string_view kEstruturasAntecipacaoFerias[] = {
    "03.07.01.02", "03.07.01.03", "03.07.02.01", "03.07.02.02", "03.08.01",
    "03.08.02",    "03.08.03",    "03.08.04",    "03.08.05"};
constexpr int kProcedAntecipacaoFerias = 79;
constexpr std::string_view kEstruturaAntecipacaoProced79 = "03.07.01.01";

// The fields that, on a change, configure the pay item again.
constexpr std::string_view kCamposGovernantes[] = {"TIPOEVENTO",        "CODIGOPROCED",  "GRAVAREVENTO",
                                                   "EVENTOFORMARBASES", "GERARESOCIAL", "LOCALINFORMEDIRF"};

// A field's fixed value: a number, a text, or empty.
struct TnValorFixo {
  const char* campo;
  enum { Numero, Texto, Vazio, ZeroDecimal } tipo = Numero;
  int numero = 0;
  const char* texto = "";
  TnValor Valor() const {
    switch (tipo) {
      case Numero: return TnValor(static_cast<std::int16_t>(numero));
      case Texto: return TnValor(std::string(texto));
      case ZeroDecimal: return TnValor(TnDecimal());
      case Vazio: break;
    }
    return TnValor();
  }
};

// A pay item that only forms bases for others: each field and its neutral value.
constexpr TnValorFixo kCamposNeutros[] = {
    {"INSSMENSAL"}, {"INSS13"}, {"INSSFERIAS"}, {"INSSMENSALEMP"}, {"INSS13EMP"}, {"INSSFERIASEMP"},
    {"FGTSMENSAL"}, {"FGTS13"}, {"FGTSFERIAS"}, {"IRRF13"}, {"IRRFFERIAS"}, {"IRRFMENSAL"}, {"PISMENSAL"},
    {"PIS13"}, {"BASESALFAMILIA"}, {"PISFERIAS"}, {"IRRFLUCRO"},
    {"SALFIXO"}, {"SALCONTRIB"}, {"SALHORAEXTRA"}, {"SALADIC"}, {"SALCOMIS"}, {"SAL1TERCFERIAS"},
    {"CLASSIFRESCISAO", TnValorFixo::Numero, 17},
    {"FORMAINFORMEDIRF"}, {"LOCALINFORMEDIRF"},
    {"ORIGEMDADODIRF", TnValorFixo::Numero, 1},
    {"DESCRRENDISENTOOUT", TnValorFixo::Vazio},
    {"REMUNCAGED"}, {"REMUNERACAO"}, {"REMUNRESCISAO"}, {"REMUNSEGDESEMPPENANT"}, {"REMUNSEGDESEMPULT"},
    {"CODIGOEVENTOESOCIAL", TnValorFixo::Vazio}, {"CODIGOEVENTOESOCIALDOMESTMEI", TnValorFixo::Vazio},
    {"INCIDESOCIALCP"}, {"INCIDESOCIALFGTS"},
    {"INCIDESOCIALIRRF", TnValorFixo::Numero, 9},
    {"CODINCPISPASEP", TnValorFixo::Texto, 0, "00"}};

// The defaults a new pay item's empty fields get after the insert.
constexpr TnValorFixo kPadroesNovoEvento[] = {
    {"REFEREVENTO", TnValorFixo::Numero, 1}, {"TIPOEVENTO", TnValorFixo::Numero, 1},
    {"INSSMENSAL"}, {"INSS13"}, {"INSSFERIAS"}, {"INSSMENSALEMP"}, {"INSS13EMP"}, {"INSSFERIASEMP"},
    {"FGTSMENSAL"}, {"FGTS13"}, {"FGTSFERIAS"}, {"IRRFMENSAL"}, {"IRRF13"}, {"IRRFFERIAS"}, {"IRRFLUCRO"},
    {"PISMENSAL"}, {"PIS13"}, {"PISFERIAS"}, {"BASESALFAMILIA"},
    {"GRAVAREVENTO", TnValorFixo::Texto, 0, "1"}, {"ORDEMCALCULO"},
    {"VALORCALCULO", TnValorFixo::ZeroDecimal}, {"VALORMIN", TnValorFixo::ZeroDecimal},
    {"VALORMAX", TnValorFixo::ZeroDecimal},
    {"INCIDESOCIALCONTRSIND"}, {"INCIDESOCIALCP"}, {"INCIDESOCIALFGTS"}, {"INCIDESOCIALIRRF"},
    {"CODINCPISPASEP", TnValorFixo::Texto, 0, "00"}, {"TETOREMUN", TnValorFixo::Texto, 0, "0"},
    {"EVENTOFORMARBASES", TnValorFixo::Texto, 0, "0"}, {"GERARESOCIAL", TnValorFixo::Texto, 0, "1"},
    {"CALCULOPROF", TnValorFixo::Numero, 1}, {"BASEPENSAO", TnValorFixo::Texto, 0, "0"}};

int InteiroOuZero(const TnField& f) { return f.EhNulo() ? 0 : f.ComoInteger(); }

bool SoDigitos(std::string_view texto) {
  return !texto.empty() && std::all_of(texto.begin(), texto.end(), [](char c) { return c >= '0' && c <= '9'; });
}

}  // namespace

bool EventoEditavel(int codigoEvento, int codigoProced, std::string_view codigoEstrut) {
  if (codigoEvento > kUltimoEventoUsuario) return false;
  if (codigoProced == kProcedAntecipacaoFerias && codigoEstrut == kEstruturaAntecipacaoProced79) return false;
  return std::find(std::begin(kEstruturasAntecipacaoFerias), std::end(kEstruturasAntecipacaoFerias), codigoEstrut) ==
         std::end(kEstruturasAntecipacaoFerias);
}

// ---------------------------------------------------------------- life cycle

void TnRuvDMEvento::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  BuscarProcedPersonalizado();
  AtualizaCursorEvento();
  CriarToolButton(ActionsDataSet(), "OrdenarEventos", "Ordenar Eventos", {.imageIndex = 63, .shortCut = "F6"});
  if (!HttpExe())
    CriarToolButton(ActionsDataSet(), "EventoHistorico", "Eventos históricos",
                    {.imageIndex = 351, .shortCut = "Ctrl+P",
                     .onExecute = [this](TnAction&) { MostrarEventoHistorico(); }});
}

// The ordering of the calculation lands with the save rules: offered, off
// until then. The history needs its registry and a saved row.
void TnRuvDMEvento::AtualizarAcoesModulo() {
  TnDMClientDataSet::AtualizarAcoesModulo();
  if (TnAction* ordenar = ActionsDataSet().FindAction(kActOrdenarEventos)) ordenar->SetEnabled(false);
  const TnClientDataSet& ds = nClientDataSet();
  if (TnAction* historico = ActionsDataSet().FindAction(kActEventoHistorico))
    historico->SetEnabled(nFindClass(kClasseEventoHistorico) && ds.Active() && !ds.IsEmpty() &&
                          ds.State() == TnDataSetState::dsBrowse);
}

void TnRuvDMEvento::MostrarEventoHistorico() {
  if (!nFindClass(kClasseEventoHistorico)) return;
  CriarDetalhe({kClasseEventoHistorico, "CODIGOEVENTO", "CODIGOEVENTO", Sufixo(), "Eventos históricos"});
}

// Only the names of the files are listed: nothing is read from them here.
void TnRuvDMEvento::BuscarProcedPersonalizado() {
  std::set<std::string> nomes;
  std::string pasta = TemContexto() ? Contexto().PegarValorExternalVar(kParamCaminhoProcessos) : std::string();
  if (const char* ambiente = std::getenv(kAmbienteCaminhoProcessos); pasta.empty() && ambiente) pasta = ambiente;
  std::error_code erro;
  if (!pasta.empty() && std::filesystem::is_directory(pasta, erro))
    for (const auto& arquivo : std::filesystem::directory_iterator(pasta, erro)) {
      if (!arquivo.is_regular_file(erro) || !IguaisSemCaixa(arquivo.path().extension().string(), ".npd")) continue;
      const std::string nome = arquivo.path().filename().string();
      const std::size_t sublinhado = nome.find('_', 1);
      std::string parte = nome.substr(1, sublinhado == std::string::npos ? std::string::npos : sublinhado - 1);
      if (sublinhado == std::string::npos) parte = parte.substr(0, parte.size() - 4);  // without ".npd"
      if (!parte.empty()) nomes.insert(parte);
    }
  std::string lista;
  for (const std::string& n : nomes) lista += n + "=" + n + "\n";
  GetDefinicao("PROCEDPERSONALIZADO").TrocarNomesValores(lista.empty() ? std::string(kSemProcessoPersonalizado) : lista);
}

// ---------------------------------------------------------------- new row

void TnRuvDMEvento::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  nClientDataSet().FieldByName("DATAINICIAL").DefinirValor(TnData::DeAnoMesDia(1900, 1, 1));
}

void TnRuvDMEvento::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  TnClientDataSet& ds = nClientDataSet();
  for (const TnValorFixo& p : kPadroesNovoEvento)
    if (TnField& f = ds.FieldByName(p.campo); f.EhNulo()) f.DefinirValor(p.Valor());
  ds.FieldByName("NOTEVENTO").DefinirValor(std::string("0"));
  // Without a signed-in user (the command line without --user) the row is
  // the system's; the save stamps the user when there is one.
  if (TnField& usuario = ds.FieldByName("CODIGOUSUARIO"); usuario.EhNulo())
    usuario.DefinirValor(std::int16_t{static_cast<std::int16_t>(TemContexto() ? Contexto().CodigoUsuario() : 0)});
  if (TnField& momento = ds.FieldByName("DATAHORALCTO"); momento.EhNulo()) momento.DefinirValor(TnDataHora::Agora());
  MarcarOrigem();
  ConfigurarEventoInteiro();
}

// ---------------------------------------------------------------- field configuration

bool TnRuvDMEvento::EmEdicao() const {
  const TnDataSetState estado = nClientDataSet().State();
  return estado == TnDataSetState::dsInsert || estado == TnDataSetState::dsEdit;
}

void TnRuvDMEvento::ConfigurarCampo(TnField* campo) {
  TnDMClientDataSet::ConfigurarCampo(campo);
  if (!campo) ConfigurarEventoInteiro();
}

// Every rule runs on each configuration, so that a change of one field can
// never enable what another field's rule disabled.
void TnRuvDMEvento::ConfigurarEventoInteiro() {
  TnClientDataSet& ds = nClientDataSet();
  if (!ds.Active()) return;
  const bool temLinha = ds.State() == TnDataSetState::dsInsert || !ds.IsEmpty();
  editavel_ = !temLinha || EventoEditavel(InteiroOuZero(ds.FieldByName("CODIGOEVENTO")),
                                          InteiroOuZero(ds.FieldByName("CODIGOPROCED")),
                                          ds.FieldByName("CODIGOESTRUT").ComoString());
  for (int i = 0; i < ds.FieldCount(); ++i)
    if (!IguaisSemCaixa(ds.Fields(i).Nome(), "CODIGOEVENTO")) EdEnabledField(ds.Fields(i).Nome(), editavel_);
  if (!editavel_) return;
  ConfigurarGravarEvento();
  ConfigurarDirf();
  ConfigurarProcedimento();
}

// A pay item that is not stored, or only forms bases for others, carries no
// incidence of its own.
void TnRuvDMEvento::ConfigurarGravarEvento() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& gravar = ds.FieldByName("GRAVAREVENTO");
  const TnField& formarBases = ds.FieldByName("EVENTOFORMARBASES");
  if (gravar.EhNulo() || formarBases.EhNulo()) return;
  const bool normal = gravar.ComoString() == "1" && formarBases.ComoString() != "1";
  const bool neutralizar = !normal && EmEdicao();
  for (const TnValorFixo& n : kCamposNeutros) {
    EdEnabledField(n.campo, normal);
    if (!neutralizar) continue;
    TnField& f = ds.FieldByName(n.campo);
    const TnValor neutro = n.Valor();
    if (neutro.EhNulo()) {
      if (!f.EhNulo()) f.Clear();
    } else if (f.EhNulo() || f.ComoString() != neutro.ComoString()) {
      f.DefinirValor(neutro);
    }
  }
}

void TnRuvDMEvento::ConfigurarDirf() {
  const TnClientDataSet& ds = nClientDataSet();
  const int local = InteiroOuZero(ds.FieldByName("LOCALINFORMEDIRF"));
  const bool normal = ds.FieldByName("GRAVAREVENTO").ComoString() != "0" &&
                      ds.FieldByName("EVENTOFORMARBASES").ComoString() != "1";
  if (normal) EdEnabledField("FORMAINFORMEDIRF", local != 0);
  const bool outroIsento = local == 12 || local == 13;
  if (normal) EdEnabledField("DESCRRENDISENTOOUT", outroIsento);
  EdRequiredField("DESCRRENDISENTOOUT", normal && outroIsento);
}

// Teachers' contracts only for the procedures that calculate them; a custom
// procedure only without a procedure of the catalogue.
void TnRuvDMEvento::ConfigurarProcedimento() {
  const int proced = InteiroOuZero(nClientDataSet().FieldByName("CODIGOPROCED"));
  EdEnabledField("CALCULOPROF", proced == 15 || proced == 16);
  EdEnabledField("PROCEDPERSONALIZADO", proced == 0);
}

void TnRuvDMEvento::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  ConfigurarEventoInteiro();
}

void TnRuvDMEvento::nClientDataSetAfterPost() {
  TnDMClientDataSet::nClientDataSetAfterPost();
  ConfigurarEventoInteiro();
}

void TnRuvDMEvento::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  ConfigurarEventoInteiro();
}

void TnRuvDMEvento::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  if (IguaisSemCaixa(campo.Nome(), "LOCALINFORMEDIRF") && InteiroOuZero(campo) == 0 && EmEdicao())
    if (TnField& forma = nClientDataSet().FieldByName("FORMAINFORMEDIRF"); forma.EhNulo() || forma.ComoInteger() != 0)
      forma.DefinirValor(std::int16_t{0});
  for (std::string_view g : kCamposGovernantes)
    if (IguaisSemCaixa(campo.Nome(), g)) return ConfigurarEventoInteiro();
}

// ---------------------------------------------------------------- structure

void TnRuvDMEvento::nClientDataSetDefIntExit(TnField& campo) {
  TnDMClientDataSet::nClientDataSetDefIntExit(campo);
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOESTRUT") || !EmEdicao()) return;
  CopiarClassificacaoDaEstrutura();
  ConfigurarEventoInteiro();
}

// The classification of the pay item of lowest code with the structure,
// else the neutral one; what is filled stays.
void TnRuvDMEvento::CopiarClassificacaoDaEstrutura() {
  TnClientDataSet& ds = nClientDataSet();
  const TnField& estrutura = ds.FieldByName("CODIGOESTRUT");
  std::unique_ptr<TnClientDataSet> modelo;
  if (!estrutura.EhNulo()) modelo = ExecutarSQL(kTextoEventosDaEstrutura, {{"CODIGOESTRUT", estrutura.Valor()}});
  const bool temModelo = modelo && !modelo->IsEmpty();
  for (const char* nome : kCamposClassificacao) {
    TnField& f = ds.FieldByName(nome);
    if (!f.EhNulo()) continue;
    if (temModelo)
      f.DefinirValor(modelo->FieldByName(nome).Valor());
    else
      f.DefinirValor(std::int16_t{static_cast<std::int16_t>(
          IguaisSemCaixa(nome, "CLASSIFRESCISAO") || IguaisSemCaixa(nome, "ORIGEMDADODIRF") ? 1 : 0)});
  }
  if (modelo) DestruirSQL(modelo);
}

bool TnRuvDMEvento::nClientDataSetSetText(TnField& campo, std::string_view texto) {
  if (TnDMClientDataSet::nClientDataSetSetText(campo, texto)) return true;
  if (!IguaisSemCaixa(campo.Nome(), "CODIGOESTRUT")) return false;
  DigitarEstrutura(campo, texto);
  return true;
}

// A code (digits and points) takes the mask; any other text is a search.
void TnRuvDMEvento::DigitarEstrutura(TnField& campo, std::string_view texto) {
  const std::string aparado(ApararEspacos(texto));
  std::string semPontos = aparado;
  std::erase(semPontos, '.');
  if (!aparado.empty() && !SoDigitos(semPontos)) {
    const std::string achada = ProcurarApelido(aparado);
    if (achada.empty()) throw EnField(campo.Nome(), kMsgNenhumaEstrutura);
    campo.DefinirValor(achada);
    return;
  }
  if (semPontos.find_first_not_of('0') == std::string::npos) return campo.Clear();
  campo.DefinirValor(FormatarClassificacao(aparado, kMascaraEstrutura));
}

// Through the structure list process: a code search when the filter, its
// commas read as points, holds a point (the code typed, formatted with the
// mask); else a search of the description.
std::string TnRuvDMEvento::ProcurarApelido(std::string_view filtro) {
  if (!nFindClass(kClasseListaEstrutura)) return {};
  std::string texto(filtro);
  std::replace(texto.begin(), texto.end(), ',', '.');
  TnSubProcesso lista(kClasseListaEstrutura, "ListaEstrutura");
  lista->SetControlValues("pTipoSelecao", "2");
  if (texto.find('.') != std::string::npos) {
    lista->SetControlValues("pTipoFiltro", "2");
    lista->SetControlValues("pCodigoEstrut", FormatarClassificacao(texto, kMascaraEstrutura));
  } else {
    lista->SetControlValues("pTipoFiltro", "1");
    lista->SetControlValues("pApelidoEstrut", texto);
  }
  lista->Processar();
  return std::string(ApararEspacos(lista->Resultado("pEstrutResult").ComoString()));
}

// ---------------------------------------------------------------- saving

// The row's origin follows who wrote it last: a person, or an import.
void TnRuvDMEvento::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  AtualizaCursorEvento();
  MarcarOrigem();
}

void TnRuvDMEvento::MarcarOrigem() {
  TnField& origem = nClientDataSet().FieldByName("ORIGEMDADO");
  const std::int16_t nova = Importacao() ? 3 : 2;
  if (origem.EhNulo() || origem.ComoInteger() != nova) origem.DefinirValor(nova);
}

}  // namespace corvane

namespace nRuvDMEvento_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEvento>(corvane::kFatosEvento),
                                   fw::Classe<corvane::TnRuvDCEvento>(corvane::kFatosConsultaEvento));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEvento_U
