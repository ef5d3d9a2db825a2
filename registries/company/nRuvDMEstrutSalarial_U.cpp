#include "nRuvDMEstrutSalarial_U.h"

#include "nClassification_U.h"
#include "nFieldDefinicao_U.h"
#include "nMensagem_U.h"
#include "nRuvUtilSalarial_U.h"
#include "nTexto_U.h"
#include "nUtilSQL_U.h"

namespace fw {

namespace {

constexpr const char* kCategoriaEstrutSalarial = "02 Funcionários\\030 Históricos\\160 Salário\\020 Estrutura\\";
constexpr const char* kCaptionEstrutSalarial = "Estrutura Salarial";
constexpr int kOrdemEstrutSalarial = 10;
constexpr std::int64_t kCodigoMaximo = 9999;

constexpr const char* kMsgDescricaoNula = "Descrição da Estrutura Salarial não pode ser nula!";
constexpr const char* kMsgMascaraInvalida = "Máscara da Estrutura Salarial Inválida (Ex. 99.99 ou 9)!";
constexpr const char* kMsgMascaraTravada = "Você não pode alterar esta máscara";
constexpr const char* kMsgExcluir =
    "Estrutura Salarial Atenção, todos os dados da Tabela Salarial que utilizam esta Estrutura Salarial serão "
    "\"Excluídos\"!";
constexpr const char* kMsgEstruturaEmUso =
    "Estrutura Salarial utilizada no Histórico de Salários de funcionários ou na configuração de empresas, não pode "
    "ser excluída!";

constexpr const char* kSQLEstrutSalarial = "SELECT T.* FROM ESTRUTSALARIAL T ORDER BY T.CODIGOESTRUTSAL";
constexpr const char* kCondicaoEstrutura = "CODIGOESTRUTSAL = :CODIGOESTRUTSAL";

}  // namespace

void TnRuvDMEstrutSalarial::GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar,
                                             const TnModulos& rodando) {
  if (TnAction* a = AdicionarActionSalarial(lista, "TnRuvDMEstrutSalarial", kCategoriaEstrutSalarial,
                                            kCaptionEstrutSalarial, executar, rodando))
    a->SetOrdem(kOrdemEstrutSalarial);
}

std::string TnRuvDMEstrutSalarial::TextoSQL() const { return kSQLEstrutSalarial; }

// The refusal and the question of a deletion come before anything the base
// does to the row.
void TnRuvDMEstrutSalarial::AntesConfigurar() {
  TnDMClientDataSet::AntesConfigurar();
  nClientDataSet().BeforeDelete += [this](TnClientDataSet&) { nClientDataSetBeforeDelete(); };
}

void TnRuvDMEstrutSalarial::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CongelarChave(*this);
  GetDefinicao("CODIGOESTRUTSAL").SetAutoIncrementar({.ativo = true, .limiteInferior = 1, .limiteSuperior = kCodigoMaximo});
  ConfigurarCampo(nullptr);
  TnClientDataSet& ds = nClientDataSet();
  ds.AfterScroll += [this](TnClientDataSet&) { nClientDataSetAfterScroll(); };
  ds.BeforePost += [this](TnClientDataSet&) { nClientDataSetBeforePost(); };
  nProvider().BeforeUpdateRecord += [this](TnDataSetProvider&, TnClientDataSet&, TnDelta& delta, TnUpdateKind kind,
                                           bool&) { nDataSetProviderBeforeUpdateRecord(delta, kind); };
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

void TnRuvDMEstrutSalarial::nClientDataSetAfterScroll() { TravarMascara(); }

void TnRuvDMEstrutSalarial::nClientDataSetBeforePost() {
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

void TnRuvDMEstrutSalarial::nClientDataSetBeforeDelete() {
  ChecarCampo(EstruturaEmUso(), "CODIGOESTRUTSAL", kMsgEstruturaEmUso);
  if (nMessageDlg(kMsgExcluir, TnTipoDialogo::Aviso, {"OK", "Cancelar"}) != 0) Abort();
}

// What the question announces: the structure's salary tables and their
// periods go with it, in the same transaction.
void TnRuvDMEstrutSalarial::nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind) {
  if (kind != TnUpdateKind::ukDelete) return;
  const TnParametros estrutura{{"CODIGOESTRUTSAL", PegarValorDelta(delta, "CODIGOESTRUTSAL")}};
  TnDMConexao& conexao = Contexto().Conexao();
  ExecutarSQLDireto(conexao, std::string("DELETE FROM TABELASALPER WHERE ") + kCondicaoEstrutura, estrutura);
  ExecutarSQLDireto(conexao, std::string("DELETE FROM TABELASALARIAL WHERE ") + kCondicaoEstrutura, estrutura);
}

}  // namespace fw

namespace nRuvDMEstrutSalarial_U {

namespace {
const fw::TnMetaClasseDe<fw::TnRuvDMEstrutSalarial> kMeta("TnRuvDMEstrutSalarial");
}  // namespace

void Inicializar() { fw::nRegisterClass(kMeta); }
void Finalizar() { fw::nUnRegisterClass(kMeta); }

}  // namespace nRuvDMEstrutSalarial_U
