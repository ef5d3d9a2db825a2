#include "nRuvDMEstrutSalarial_U.h"

#include "corvane/frame/nCategoriasMenu_U.h"
#include "platform/framework/modules/nClassification_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "nRuvUtilSalarial_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kMsgDescricaoNula = "Descrição da Estrutura Salarial não pode ser nula!";
constexpr const char* kMsgMascaraInvalida = "Máscara da Estrutura Salarial Inválida (Ex. 99.99 ou 9)!";
constexpr const char* kMsgMascaraTravada = "Você não pode alterar esta máscara";
constexpr const char* kMsgExcluir =
    "Estrutura Salarial Atenção, todos os dados da Tabela Salarial que utilizam esta Estrutura Salarial serão "
    "\"Excluídos\"!";
constexpr const char* kMsgEstruturaEmUso =
    "Estrutura Salarial utilizada no Histórico de Salários de funcionários ou na configuração de empresas, não pode "
    "ser excluída!";

constexpr const char* kCondicaoEstrutura = "CODIGOESTRUTSAL = :CODIGOESTRUTSAL";

}  // namespace

// ---------------------------------------------------------------- class facts

namespace {
constexpr TnFatosClasse kFatosEstrutSalarial{.categoria = menu::kHistoricoSalarioEstruturaSalarial,
                                             .caption = "Estrutura Salarial",
                                             .ordem = 10,
                                             .tabela = "ESTRUTSALARIAL",
                                             .sql = "SELECT T.* FROM ESTRUTSALARIAL T ORDER BY T.CODIGOESTRUTSAL"};
}  // namespace

// ---------------------------------------------------------------- life cycle

void TnRuvDMEstrutSalarial::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  TravarMascara();
}

void TnRuvDMEstrutSalarial::DataModuleDestroy() {
  TnDMClientDataSet::DataModuleDestroy();
  DestruirSQL(cTabSal);
}

// The mask is enabled only while no salary table uses the structure.
void TnRuvDMEstrutSalarial::TravarMascara() {
  const TnClientDataSet& ds = nClientDataSet();
  const bool semLinha = ds.IsEmpty() && ds.State() != TnDataSetState::dsInsert;
  const TnValor codigo = semLinha ? TnValor() : ds.FieldByName("CODIGOESTRUTSAL").Valor();
  if (codigo.EhNulo()) return EdEnabledField("MASCESTRUT", true);
  const TnParametros estrutura{{"CODIGOESTRUTSAL", codigo}};
  if (!cTabSal)
    cTabSal = ExecutarSQL(Contexto().Conexao(), "TabelaSalarial06", estrutura);
  else
    RefreshSQL(*cTabSal, estrutura);
  EdEnabledField("MASCESTRUT", cTabSal->IsEmpty());
}

void TnRuvDMEstrutSalarial::nClientDataSetAfterScroll() {
  TnDMClientDataSet::nClientDataSetAfterScroll();
  TravarMascara();
}

// A new row and a row given back are a move of the cursor too: the mask's
// lock follows the row shown, not the one left.
void TnRuvDMEstrutSalarial::nClientDataSetAfterInsert() {
  TnDMClientDataSet::nClientDataSetAfterInsert();
  TravarMascara();
}

void TnRuvDMEstrutSalarial::nClientDataSetAfterCancel() {
  TnDMClientDataSet::nClientDataSetAfterCancel();
  TravarMascara();
}

void TnRuvDMEstrutSalarial::nClientDataSetBeforePost() {
  TnDMClientDataSet::nClientDataSetBeforePost();
  TravarMascara();
  const TnClientDataSet& ds = nClientDataSet();
  if (ds.State() != TnDataSetState::dsEdit || EstadoCampo("MASCESTRUT").enabled) return;
  const TnField& mascara = ds.FieldByName("MASCESTRUT");
  ChecarCampo(!(mascara.Valor() == mascara.OldValue()), "MASCESTRUT", kMsgMascaraTravada);
}

void TnRuvDMEstrutSalarial::ValidarDado() {
  TnClientDataSet& ds = nClientDataSet();
  ChecarCampo(InteiroOuZero(ds.FieldByName("CODIGOESTRUTSAL")) <= 0, "CODIGOESTRUTSAL", kMsgCodigoEstrutSalInvalido);
  ChecarCampo(EmBranco(ds.FieldByName("DESCRESTRUTSAL")), "DESCRESTRUTSAL", kMsgDescricaoNula);
  TnField& campoMascara = ds.FieldByName("MASCESTRUT");
  ChecarCampo(EmBranco(campoMascara), "MASCESTRUT", kMsgMascaraInvalida);
  std::string mascara(ApararEspacos(campoMascara.ComoString()));
  if (mascara.back() == '.') mascara.pop_back();  // one final point only
  // Digits 9 grouped by single points, as the salary-table codes follow it.
  ChecarCampo(!MascaraClassificacaoValida(mascara), "MASCESTRUT", kMsgMascaraInvalida);
  if (mascara != campoMascara.ComoString()) campoMascara.DefinirValor(mascara);
  TnDMClientDataSet::ValidarDado();
}

// Workers' salary histories and companies' configuration point at the
// structure: it cannot go while they do.
bool TnRuvDMEstrutSalarial::EstruturaEmUso() const {
  const TnParametros estrutura{{"CODIGOESTRUTSAL", nClientDataSet().FieldByName("CODIGOESTRUTSAL").Valor()}};
  TnDMConexao& conexao = Contexto().Conexao();
  return PegarTemRegistro(conexao, "FUNCSALARIO", "CODIGOESTRUTSAL", kCondicaoEstrutura, estrutura) ||
         PegarTemRegistro(conexao, "CFGEMPRESARUV", "CODIGOESTRUTSAL", kCondicaoEstrutura, estrutura);
}

// The refusal and the question come before the base takes anything with the row.
void TnRuvDMEstrutSalarial::nClientDataSetBeforeDelete() {
  TnDMClientDataSet::nClientDataSetBeforeDelete();
  ChecarCampo(EstruturaEmUso(), "CODIGOESTRUTSAL", kMsgEstruturaEmUso);
  if (nMessageDlg(kMsgExcluir, TnTipoDialogo::Aviso, {"OK", "Cancelar"}) != 0) Abort();
}

// What the question announces: the structure's salary tables and their
// periods go with it, in the same transaction.
void TnRuvDMEstrutSalarial::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) {
  TnDMClientDataSet::nDataSetProviderBeforeUpdateRecord(delta, kind, aplicado);
  if (kind != TnUpdateKind::ukDelete) return;
  const TnParametros estrutura{{"CODIGOESTRUTSAL", PegarValorDelta(delta, "CODIGOESTRUTSAL")}};
  TnDMConexao& conexao = Contexto().Conexao();
  ExecutarSQLDireto(conexao, std::string("DELETE FROM TABELASALPER WHERE ") + kCondicaoEstrutura, estrutura);
  ExecutarSQLDireto(conexao, std::string("DELETE FROM TABELASALARIAL WHERE ") + kCondicaoEstrutura, estrutura);
}

}  // namespace corvane

namespace nRuvDMEstrutSalarial_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMEstrutSalarial>(corvane::kFatosEstrutSalarial));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMEstrutSalarial_U
