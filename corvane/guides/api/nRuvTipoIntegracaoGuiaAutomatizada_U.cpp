/*
 * Provides the public side of the guide strategies and the helpers they share. Each public
 * operation hands over to the matching Do method of the concrete strategy and returns the same
 * object, so calls can be chained. The dataset and the error list are borrowed pointers that stay
 * set between calls, so both must outlive their use. Failures from the service, the texts or the
 * files become EnApiGuiaAutomatizada, while a dataset that was not set is a std::logic_error.
 */
#include "nRuvTipoIntegracaoGuiaAutomatizada_U.h"

#include <cstdio>
#include <fstream>

#include "platform/bookkeeping/nApiCertificado_U.h"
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
  // Passing null goes back to raising row errors.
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
  // This is not an EnApiGuiaAutomatizada, so a handler for service errors does not catch a missing
  // SetDataSet.
  if (!FDataSet) throw std::logic_error("A lista de guias não foi atribuída à integração (SetDataSet).");
  return *FDataSet;
}

void TnRuvTipoIntegracaoGuiaAutomatizada::TratarErroLinha(const std::string& mensagem) const {
  TratarErroLinhaGuia(mensagem, FListaErros);
}

const std::string& ValidarRespostaApiGuia(const std::string& resposta, std::string_view prefixo) {
  // Only the word is looked for, so {"Sucesso":false} passes and the caller still has to read the
  // value. The reference returned is the argument itself and is valid only as long as that string.
  if (EmMaiusculas(resposta).find("SUCESSO") == std::string::npos)
    throw EnApiGuiaAutomatizada(std::string(prefixo) + resposta);
  return resposta;
}

bool ExecucaoSemDialogoGuia() { return EhHttpExe() || EhExecutorVorn(); }

void AvisarFalhaChamadaApiGuia(const std::string& mensagens, TnControleMensagem* arvore) {
  const std::string texto = kMsgErroChamadaApiGuia + mensagens;
  // In a watched run the tree passed in is not used; the text goes to the dialog alone.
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
  // The search stops at the first marker, so "1<|>a<|>b" is raised as "a<|>b".
  const std::size_t marcador = mensagem.find(kMarcadorErroLinhaGuia);
  throw EnApiGuiaAutomatizada(marcador == std::string::npos
                                  ? mensagem
                                  : mensagem.substr(marcador + std::string_view(kMarcadorErroLinhaGuia).size()));
}

std::string CortarObservacaoGuia(std::string texto) {
  // The limit is in characters but resize works in bytes, so the 500th character is first turned
  // into its byte position; cutting at byte 500 could split an accented letter.
  if (ContarCaracteresUTF8(texto) > kMaxObservacaoGuia) texto.resize(BytePeloCaractereUTF8(texto, kMaxObservacaoGuia));
  return texto;
}

TnData CompetenciaDoTextoGuia(const std::string& texto) {
  const auto d = TnData::LerMesAno(texto);
  if (!d) throw EnApiGuiaAutomatizada("Competência inválida: " + texto);
  return *d;
}

std::string DataArquivoGuia(const TnData& d) {
  char texto[16];
  // 20 March 2026 gives "20-03-2026", ten characters that fit the buffer with room to spare.
  std::snprintf(texto, sizeof texto, "%02d-%02d-%04d", d.Dia(), d.Mes(), d.Ano());
  return texto;
}

std::filesystem::path GravarPdfGuia(std::string_view raiz, int empresa, const std::string& nome,
                                    const std::string& base64) {
  std::string pdf;
  try {
    // Decoding comes before any folder is made, so a bad text leaves nothing on disk.
    pdf = bookkeeping::DecodificarBase64Certificado(base64);
  } catch (const bookkeeping::EnApiCertificado&) {
    throw EnApiGuiaAutomatizada("O arquivo da guia não está em Base64.");
  }
  const std::filesystem::path pasta = std::filesystem::path(raiz) / ("Empresa_" + std::to_string(empresa));
  std::error_code erro;
  // A folder that is already there is not an error, so later guides of the same company pass
  // through here.
  std::filesystem::create_directories(pasta, erro);
  if (erro) throw EnApiGuiaAutomatizada("Não foi possível criar a pasta " + pasta.string() + ": " + erro.message());
  const std::filesystem::path arquivo = pasta / (nome + ".pdf");
  std::ofstream f(arquivo, std::ios::binary | std::ios::trunc);
  f.write(pdf.data(), static_cast<std::streamsize>(pdf.size()));
  // A failed open leaves the stream in a failed state too, so this one test covers both opening
  // and writing.
  if (!f) throw EnApiGuiaAutomatizada("Não foi possível gravar " + arquivo.string());
  return arquivo;
}

}  // namespace corvane
