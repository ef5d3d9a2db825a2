#include "nBackupPeriodoCalculo_U.h"

#include "nRuvDMPeriodoCalculo_U.h"

#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nExtrasFormulario_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/payroll/rules/nRegrasPeriodoCalculo_U.h"

namespace corvane {

using namespace fw;
using namespace payroll;

namespace {

constexpr const char* kTextoBackupEventoVariavel =
    "SELECT CODIGOEMPRESA, SEQ, CodigoFuncContr, CODIGOEVENTO, VALOREVENTO, ORIGEMDADO, CODIGOOUTEMP, "
    "CODIGOCENTROCUSTO, REFEREVENTO FROM EVENTOVARIAVELSALVO WHERE CODIGOEMPRESA = :pCODIGOEMPRESA AND COMPET = "
    ":pCOMPET AND CODIGOTIPOCALC = :pCODIGOTIPOCALC ";
constexpr const char* kTextoListaBackup =
    "SELECT DISTINCT EVENTOVARIAVELSALVO.CODIGOTIPOCALC, EVENTOVARIAVELSALVO.COMPET, EVENTOVARIAVELSALVO.DATAPGTO "
    "FROM EVENTOVARIAVELSALVO WHERE EVENTOVARIAVELSALVO.CODIGOEMPRESA = :pCODIGOEMPRESA AND "
    "EVENTOVARIAVELSALVO.CODIGOTIPOCALC = :pCODIGOTIPOCALC AND EVENTOVARIAVELSALVO.COMPET = :pCOMPET";

// Opens the cursor on first use and runs it again with new values later.
TnClientDataSet& AbrirOuReexecutarBackup(std::unique_ptr<TnClientDataSet>& cursor, TnDMConexao& conexao,
                                         const char* texto, const TnParametros& valores) {
  if (cursor)
    RefreshSQL(*cursor, valores);
  else
    cursor = ExecutarSQL(conexao, texto, valores);
  return *cursor;
}

}  // namespace

TnBackupPeriodoCalculo::TnBackupPeriodoCalculo(TnRuvDMPeriodoCalculo& dm) : dm_(dm) {}
TnBackupPeriodoCalculo::~TnBackupPeriodoCalculo() = default;

void TnBackupPeriodoCalculo::Perguntar() {
  const TnClientDataSet& ds = dm_.nClientDataSet();
  decisao_ = TnDecisaoBackup::Nenhuma;
  TnClientDataSet& backup = AbrirOuReexecutarBackup(backup_, dm_.Contexto().Conexao(), kTextoBackupEventoVariavel,
                                                    {{"pCODIGOEMPRESA", ds.FieldByName("CODIGOEMPRESA").Valor()},
                                                     {"pCOMPET", ds.FieldByName("COMPET").Valor()},
                                                     {"pCODIGOTIPOCALC", ds.FieldByName("CODIGOTIPOCALC").Valor()}});
  if (backup.IsEmpty()) return;
  switch (nMessageDlg(kPergImportarBackup, TnTipoDialogo::Confirmacao, {"Sim", "Não", "Cancelar"})) {
    case 0: decisao_ = TnDecisaoBackup::Importar; break;
    case 1: decisao_ = TnDecisaoBackup::Descartar; break;
    default: Abort();
  }
}

void TnBackupPeriodoCalculo::AtualizarLista() {
  if (dm_.Importacao()) return;
  const TnClientDataSet& ds = dm_.nClientDataSet();
  const bool temLinha = !ds.IsEmpty() || ds.EmEdicao();
  const auto valor = [&](const char* nome) { return temLinha ? ds.FieldByName(nome).Valor() : TnValor(); };
  TnClientDataSet& lista = AbrirOuReexecutarBackup(lista_, dm_.Contexto().Conexao(), kTextoListaBackup,
                                                   {{"pCODIGOEMPRESA", valor("CODIGOEMPRESA")},
                                                    {"pCODIGOTIPOCALC", valor("CODIGOTIPOCALC")},
                                                    {"pCOMPET", valor("COMPET")}});
  if (dm_.SemForm()) return;
  lista.First();
  const std::pair<const char*, const char*> legendas[] = {{"CODIGOTIPOCALC", kCaptionBackupTipoCalculo},
                                                          {"COMPET", kCaptionBackupCompetencia},
                                                          {"DATAPGTO", kCaptionBackupDataPgto}};
  for (const auto& [campo, legenda] : legendas)
    if (TnField* f = lista.FindField(campo)) f->DisplayLabel = legenda;
  painelVisivel_ = !lista.IsEmpty();
}

void TnBackupPeriodoCalculo::DeclararLista() {
  OferecerListaFormulario(dm_, {.nome = kListaBackup,
                                .legenda = "",
                                .colunas = {{"CODIGOTIPOCALC", kCaptionBackupTipoCalculo},
                                            {"COMPET", kCaptionBackupCompetencia},
                                            {"DATAPGTO", kCaptionBackupDataPgto}},
                                .dados = [this]() -> TnClientDataSet* { return painelVisivel_ ? Lista() : nullptr; }});
}

void TnBackupPeriodoCalculo::ImportarNoPeriodo(TnDecisaoBackup decisao, int empresa, int periodo, int tipo,
                                               TnData compet) {
  TnClientDataSet* backup = Cursor();
  if (backup) RefreshSQL(*backup);
  AtualizarLista();
  TnClientDataSet* lista = Lista();
  if (decisao == TnDecisaoBackup::Nenhuma || !backup || backup->IsEmpty() || !lista || lista->IsEmpty()) return;
  lista->First();
  ImportarDadosEventoVariavelSalvoparaEventoVariavel(dm_.Contexto().Conexao(), decisao == TnDecisaoBackup::Importar,
                                                     empresa, periodo, tipo, compet,
                                                     lista->FieldByName("DATAPGTO").ComoData());
}

}  // namespace corvane
