#include "nRuvDMLogExecImportacaoXML_U.h"

#include <fstream>
#include <stdexcept>

#include "nRuvUtilLogExecImportacaoXML_U.h"
#include "platform/framework/interface/nArquivosOferecidos_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nPastaTemporaria_U.h"
#include "platform/framework/modules/nPersonalizacao_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace corvane {

using namespace fw;

namespace {

constexpr const char* kChaveRun = "CODIGOEMPRESA;DATAEXEC;SEQUENCIA";

constexpr TnFatosClasse kFatosLog{
    .caption = "Log Execução Importação XML",
    .direito = TnDireitoClasse::NaoControlado,
    .tabela = "LOGEXECIMPORTACAOXML",
    .sql = "SELECT T.* FROM LOGEXECIMPORTACAOXML T ORDER BY T.CODIGOEMPRESA, T.DATAEXEC, T.SEQUENCIA"};
constexpr TnFatosClasse kFatosConsultaLog = ConsultaDe(kFatosLog, {.caption = "Log Execução Importação XML"});
constexpr TnFatosClasse kFatosMsg{
    .caption = "Log Execução Importação XML Mensagens",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = "TnRuvDMLogExecImportacaoXML",
    .tabela = "LOGEXECIMPORTACAOXMLMSG",
    .sql = "SELECT T.* FROM LOGEXECIMPORTACAOXMLMSG T "
           "ORDER BY T.CODIGOEMPRESA, T.DATAEXEC, T.SEQUENCIA, T.NOMEARQUIVO"};
constexpr TnFatosClasse kFatosConsultaMsg =
    ConsultaDe(kFatosMsg, {.caption = "Log Execução Importação XML Mensagens"});

void SomenteLeitura(TnDMClientDataSet& dm) {
  HabilitaDesabilitaActions(
      dm.ActionsDataSet(),
      {TnDataSetAction::Insert, TnDataSetAction::Edit, TnDataSetAction::Post, TnDataSetAction::Delete}, false);
}

std::string LerArquivo(const std::filesystem::path& arquivo) {
  std::ifstream entrada(arquivo, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(entrada), std::istreambuf_iterator<char>());
}

}  // namespace

void TnRuvDMLogExecImportacaoXML::DataModuleCreate() {
  TnDMClientDataSet::DataModuleCreate();
  CriarToolButton(ActionsDataSet(), "Download", "Baixar XMLs", {.onExecute = [this](TnAction&) { BaixarXMLs(); }})
      .SetHint("Baixar XMLs");
}

void TnRuvDMLogExecImportacaoXML::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  SomenteLeitura(*this);
  AddInfoDetalhe({"TnruvDMLogExecImportacaoXMLMsg", kChaveRun, kChaveRun, "TnRuvDMLogExecImportacaoXMLMsg",
                  "Mensagens"});
}

std::filesystem::path TnRuvDMLogExecImportacaoXML::BaixarXMLs() {
  try {
    const TnClientDataSet& ds = nClientDataSet();
    const int empresa = ds.FieldByName("CODIGOEMPRESA").ComoInteger();
    TnRuvUtilLogExecImportacaoXML log(Contexto().Conexao(), empresa, TnDataHora(ds.FieldByName("DATAEXEC").ComoData()),
                                      ds.FieldByName("SEQUENCIA").ComoInteger());
    const std::filesystem::path pasta = PastaTemporariaContexto(Contexto()) / "ArquivosXML" /
                                        ("Perso_" + TnDMPersonalizacao::GetPersoCodigo()) /
                                        ("Empresa_" + std::to_string(empresa));
    const std::filesystem::path arquivo = log.BaixarArquivoZIPErro(pasta);
    OferecerArquivo(arquivo.filename().string(), LerArquivo(arquivo), "application/zip");
    if (!EhCloud())
      nMessageDlg("Download realizado com sucesso.\rArquivo Salvo: " + arquivo.string(), TnTipoDialogo::Informacao,
                  {"OK"});
    return arquivo;
  } catch (const std::exception& e) {
    throw std::runtime_error(std::string("Ocorreu o seguinte erro ao baixar o arquivo: ") + e.what());
  }
}

void TnruvDMLogExecImportacaoXMLMsg::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  SomenteLeitura(*this);
}

}  // namespace corvane

namespace nRuvDMLogExecImportacaoXML_U {
namespace {
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<corvane::TnRuvDMLogExecImportacaoXML>(corvane::kFatosLog),
                                   fw::Classe<corvane::TnRuvDCLogExecImportacaoXML>(corvane::kFatosConsultaLog),
                                   fw::Classe<corvane::TnruvDMLogExecImportacaoXMLMsg>(corvane::kFatosMsg),
                                   fw::Classe<corvane::TnruvDCLogExecImportacaoXMLMsg>(corvane::kFatosConsultaMsg));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLogExecImportacaoXML_U
