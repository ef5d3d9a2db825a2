#include "nRuvDMeSocialTransacao_U.h"

#include "nRuvControleNavegadocaoDomesticoMei_U.h"
#include "nRuvControleeSocialTransacao_U.h"
#include "nRuvDMeSocialTransacaoStatus_U.h"
#include "nRuvDMeSocialXML_U.h"
#include "platform/bookkeeping/nCompactacaoXML_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nRegistroClasse_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/values/nFormatarXML_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace ostrel {

using A = TnAcaoTransacao;

namespace {

const std::vector<const char*> kColunasAgendada = {
    "OPERACAO", "EVENTO", "ORIGEMTRANSACAO", "DATAHORAINICIALENVIO", "CODIGOESOCIALTRANSACAOSUB", "STATUS",
    "CODIGOESOCIALTRANSACAORETIF", "VALIDARTRANS", "ORIGEMDADO", "VERSAOLEIAUTEESOCIAL", "IMPORTACAOSST",
    "NOMEARQIMPORTACAO"};

// The editor's text as the person reads it: indented. A text that is no
// well-formed XML opens as it is, so that the person can mend it there (the
// editor's own formatting then says what is wrong).
std::string TextoIndentado(const std::string& xml) {
  if (fw::ApararEspacos(xml).empty()) return xml;
  try {
    return fw::FormatXMLData(xml);
  } catch (const fw::EXMLMalFormado&) {
    return xml;
  }
}

// The editor instance lives for the dialog only: freed on every way out.
struct TnEditorAberto {
  fw::TnInstanciasDM& instancias;
  fw::TnDM* dm;
  ~TnEditorAberto() {
    try {
      instancias.DestruirDM(dm);
    } catch (...) {
    }
  }
};

// The dataset's before-post handlers are off while the rows are filled in,
// and back whatever happens.
class TnAntesPostarSuspenso {
 public:
  explicit TnAntesPostarSuspenso(fw::TnClientDataSet& ds) : ds_(ds), guardado_(ds.BeforePost) {
    ds_.BeforePost.Limpar();
  }
  ~TnAntesPostarSuspenso() { ds_.BeforePost = guardado_; }
  TnAntesPostarSuspenso(const TnAntesPostarSuspenso&) = delete;
  TnAntesPostarSuspenso& operator=(const TnAntesPostarSuspenso&) = delete;

 private:
  fw::TnClientDataSet& ds_;
  fw::TnEvento<fw::TnClientDataSet&> guardado_;
};

void DefinirXML(fw::TnClientDataSet& ds, const std::string& xml) {
  ds.Edit();
  ds.FieldByName("XML").DefinirValor(fw::TnValor(xml));
  ds.Post();
}

}  // namespace

const TnPerfilLista& PerfilAgendada() {
  static const TnPerfilLista p{.condicao = "STATUS = 0",
                               .colunas = kColunasAgendada,
                               .barra = {{A::GerarOperacaoValidade, "Ctrl+M"},
                                         {A::GerarXML, "F9"},
                                         {A::CarregarXML, "Ctrl+X"},
                                         {A::EditarXML, "Ctrl+E"}},
                               .formulario = {{A::GerarXML, true}, {A::EditarXML, true}, {A::IncluirRecibo, true}},
                               .agendada = true};
  return p;
}

const TnPerfilLista& PerfilAgendadaDomestico() {
  static const TnPerfilLista p{.condicao = "STATUS = 0", .colunas = kColunasAgendada, .agendada = true};
  return p;
}

void TnRuvDMeSocialTransacao::EditarXML() {
  const fw::TnClientDataSet& lista = nClientDataSet();
  if (!lista.Active() || lista.IsEmpty() || !fw::nFindClass(kClasseEditorXML)) return;
  const int empresa = lista.FieldByName("CODIGOEMPRESA").ComoInteger();
  const std::int64_t transacao = lista.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64();
  fw::TnInstanciasDM& instancias = fw::InstanciasDM(Contexto());
  TnEditorAberto aberto{instancias, &instancias.CriarDMNovo(kClasseEditorXML, nullptr, kInstanciaEditarXML)};
  auto* editor = dynamic_cast<fw::TnDMClientDataSet*>(aberto.dm);
  if (!editor) return;
  fw::TnClientDataSet& ds = editor->nClientDataSet();
  editor->AbrirComSQL(kSqlEditorXML, {{"CODIGOEMPRESA", empresa}, {"CODIGOESOCIALTRANSACAO", transacao}});
  {
    TnAntesPostarSuspenso suspenso(ds);
    if (ds.IsEmpty()) {
      ds.Append();
      ds.FieldByName("CODIGOEMPRESA").DefinirValor(fw::TnValor(empresa));
      ds.FieldByName("CODIGOESOCIALTRANSACAO").DefinirValor(fw::TnValor(transacao));
      ds.Post();
    }
    if (fw::ApararEspacos(ds.FieldByName("XML").ComoString()).empty())
      DefinirXML(ds, TnRuvControleeSocialTransacao::ObterXMLTransacao(lista, PegarEscrituracao()));
    DefinirXML(ds, TextoIndentado(bookkeeping::DescompactarXML(ds.FieldByName("XML").ComoString())));
  }
  instancias.Apresentar(*editor, true);
}

void TnRuvDMDomesticoMeiTransacao::DepoisConfigurar() {
  TnRuvDMeSocialTransacao::DepoisConfigurar();
  using Portal = fw::TnSingleton<TnRuvControleNavegadocaoDomesticoMei>;
  barra_.push_back("Enviar Dados");
  fw::CriarToolButton(ActionsDataSet(), "Enviar Dados", "Enviar Dados",
                      {.imageIndex = 343, .shortCut = "F9", .onExecute = [this](fw::TnAction&) {
                         Portal::GetInstance()->EnviarDados(nClientDataSet());
                       }});
  barra_.push_back("Enviar para Vanta");
  fw::CriarToolButton(ActionsDataSet(), "Enviar para Vanta", "Publicar Guia no Vanta",
                      {.imageIndex = 258, .onExecute = [](fw::TnAction&) { Portal::GetInstance()->EnviarVanta(); }});
}

namespace {

constexpr fw::TnFatosClasse kFatosAgendada = FatosLista("Transações Agendadas - eSocial");
constexpr fw::TnFatosClasse kFatosReinfAgendada = FatosLista("Transações Agendadas - Reinf", true);
constexpr fw::TnFatosClasse kFatosDomesticoAgendada = FatosLista("Transações Agendadas - Domestico/Mei");

}  // namespace

}  // namespace ostrel

namespace nRuvDMeSocialTransacao_U {
namespace {
using namespace ostrel;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMeSocialTransacao>(kFatosAgendada),
                                   fw::Classe<TnRuvDMEFDReinfTransacao>(kFatosReinfAgendada),
                                   fw::Classe<TnRuvDMDomesticoMeiTransacao>(kFatosDomesticoAgendada));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMeSocialTransacao_U
