#include "nRuvTipoIntegracaoGuiaAutomatizada_U.h"

#include "platform/framework/interface/nControleMensagem_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

IInterfaceTipoIntegracaoGuiaAutomatizada& TnRuvTipoIntegracaoGuiaAutomatizada::SetDataSet(TnClientDataSet* ADataSet) {
  FDataSet = ADataSet;
  return *this;
}

IInterfaceTipoIntegracaoGuiaAutomatizada& TnRuvTipoIntegracaoGuiaAutomatizada::SetarListaErros(
    std::vector<std::string>* AListaErros) {
  FListaErros = AListaErros;
  return *this;
}

IInterfaceTipoIntegracaoGuiaAutomatizada& TnRuvTipoIntegracaoGuiaAutomatizada::EnviarRegistro() {
  DoEnviarRegistro();
  return *this;
}

IInterfaceTipoIntegracaoGuiaAutomatizada& TnRuvTipoIntegracaoGuiaAutomatizada::AtualizarStatus() {
  DoAtualizarStatus();
  return *this;
}

IInterfaceTipoIntegracaoGuiaAutomatizada& TnRuvTipoIntegracaoGuiaAutomatizada::AtualizarDadosKiv() {
  DoAtualizarDadosKiv();
  return *this;
}

IInterfaceTipoIntegracaoGuiaAutomatizada& TnRuvTipoIntegracaoGuiaAutomatizada::BaixarGuia(
    std::string_view ACaminhoRaiz) {
  DoBaixarGuia(ACaminhoRaiz);
  return *this;
}

TnClientDataSet& TnRuvTipoIntegracaoGuiaAutomatizada::DataSet() const {
  if (!FDataSet) throw std::logic_error("A lista de guias não foi atribuída à integração (SetDataSet).");
  return *FDataSet;
}

void TnRuvTipoIntegracaoGuiaAutomatizada::TratarErroLinha(const std::string& mensagem) const {
  TratarErroLinhaGuia(mensagem, FListaErros);
}

const std::string& ValidarRespostaApiGuia(const std::string& resposta, std::string_view prefixo) {
  if (EmMaiusculas(resposta).find("SUCESSO") == std::string::npos)
    throw EnApiGuiaAutomatizada(std::string(prefixo) + resposta);
  return resposta;
}

bool ExecucaoSemDialogoGuia() { return EhHttpExe(); }

void AvisarFalhaChamadaApiGuia(const std::string& mensagens, TnControleMensagem* arvore) {
  const std::string texto = kMsgErroChamadaApiGuia + mensagens;
  if (ExecucaoSemDialogoGuia()) {
    (arvore ? *arvore : ControleMensagem()).AddErro(texto);
    return;
  }
  nMessageDlg(texto, TnTipoDialogo::Erro, {"Ok"});
}

void TratarErroLinhaGuia(const std::string& mensagem, std::vector<std::string>* lista) {
  if (lista) {
    lista->push_back(mensagem);
    return;
  }
  const std::size_t marcador = mensagem.find(kMarcadorErroLinhaGuia);
  throw EnApiGuiaAutomatizada(marcador == std::string::npos
                                  ? mensagem
                                  : mensagem.substr(marcador + std::string_view(kMarcadorErroLinhaGuia).size()));
}

}  // namespace corvane
