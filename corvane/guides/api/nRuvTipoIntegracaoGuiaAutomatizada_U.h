#pragma once
// The guide strategies' common ground: the transmission routes of
// LISTAGUIAAUTOMATIZADA.TIPOENVIOAPI, the guide kind a strategy serves, the
// one interface the guide processes and the control screen call for every
// route, and the protocol the strategies share.
//
// Routes: 0 not yet assigned, 1 DCTFWeb by the guide service, 2 DCTFWeb by
// Integra Contador (an installation's own), 3 FGTS Digital by the automations
// service; callers take them in the order 2, 1, 3 (kOrdemRotasGuias).
//
//   auto s = TnRuvTipoIntegracaoGuiaAutomatizada::New<TnRuvTipoIntegracaoDCTFWeb>();
//   s->SetDataSet(&lista).EnviarRegistro();
//   s->SetDataSet(&lista).SetarListaErros(&erros).BaixarGuia("/tmp/guias");
//
// The shared protocol:
//   - ValidarRespostaApiGuia: a reply that, upper-cased, holds no "SUCESSO"
//     raises "Erro da API: " + the reply as it came;
//   - AvisarFalhaChamadaApiGuia: a reply whose "sucesso" is false shows
//     "Erro na chamada da api: " + its messages joined by CR LF with the one
//     button "Ok"; a run nobody watches (the HTTP executable, the job
//     service) puts the text into the run's message tree as an error instead
//     and goes on; never a dialog nobody can answer;
//   - TratarErroLinhaGuia: a download row's error "company<|>text" goes into
//     the caller's list when one is set; without one it raises the part after
//     the first "<|>" (the whole text when there is none).
//
// And what the strategies' writes and downloads share: the observation cut
// at 500 characters, the competence text of a row or reply as its first day,
// and a guide's PDF (Base64) written under the root as
// "Empresa_<company>/<name>.pdf", its folders made and a file there replaced.
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
class TnControleMensagem;
}  // namespace fw

namespace corvane {

inline constexpr int kTipoEnvioApiNaoAtribuido = 0;
inline constexpr int kTipoEnvioApiGuias = 1;
inline constexpr int kTipoEnvioApiIntegraContador = 2;
inline constexpr int kTipoEnvioApiAutomatizacoes = 3;
inline constexpr int kOrdemRotasGuias[] = {kTipoEnvioApiIntegraContador, kTipoEnvioApiGuias,
                                           kTipoEnvioApiAutomatizacoes};

inline constexpr const char* kMsgErroDaApiGuia = "Erro da API: ";
inline constexpr const char* kMsgErroChamadaApiGuia = "Erro na chamada da api: ";
inline constexpr const char* kMarcadorErroLinhaGuia = "<|>";
inline constexpr const char* kMsgGuiaNaoEncontrada = "Guia não encontrada!";
inline constexpr std::size_t kMaxObservacaoGuia = 500;

enum class TnTipoGuiaAutomatizada { cNone, cDCTFWeb, cFGTSDigital };

class EnApiGuiaAutomatizada : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IInterfaceTipoIntegracaoGuiaAutomatizada {
 public:
  virtual ~IInterfaceTipoIntegracaoGuiaAutomatizada() = default;
  // The list dataset (the caller's) to work on.
  virtual IInterfaceTipoIntegracaoGuiaAutomatizada& SetDataSet(fw::TnClientDataSet* ADataSet) = 0;
  // The caller's list that gathers the download rows' errors; null: raised.
  virtual IInterfaceTipoIntegracaoGuiaAutomatizada& SetarListaErros(std::vector<std::string>* AListaErros) = 0;
  virtual IInterfaceTipoIntegracaoGuiaAutomatizada& EnviarRegistro() = 0;
  virtual IInterfaceTipoIntegracaoGuiaAutomatizada& AtualizarStatus() = 0;
  virtual IInterfaceTipoIntegracaoGuiaAutomatizada& AtualizarDadosKiv() = 0;
  virtual IInterfaceTipoIntegracaoGuiaAutomatizada& BaixarGuia(std::string_view ACaminhoRaiz) = 0;
};

using TnIntegracaoGuia = std::shared_ptr<IInterfaceTipoIntegracaoGuiaAutomatizada>;

class TnRuvTipoIntegracaoGuiaAutomatizada : public IInterfaceTipoIntegracaoGuiaAutomatizada {
 public:
  explicit TnRuvTipoIntegracaoGuiaAutomatizada(TnTipoGuiaAutomatizada AResource) : FResource(AResource) {}

  // A fresh strategy of the concrete class behind the interface.
  template <class T>
  static TnIntegracaoGuia New() {
    return std::make_shared<T>();
  }

  IInterfaceTipoIntegracaoGuiaAutomatizada& SetDataSet(fw::TnClientDataSet* ADataSet) override;
  IInterfaceTipoIntegracaoGuiaAutomatizada& SetarListaErros(std::vector<std::string>* AListaErros) override;
  IInterfaceTipoIntegracaoGuiaAutomatizada& EnviarRegistro() override;
  IInterfaceTipoIntegracaoGuiaAutomatizada& AtualizarStatus() override;
  IInterfaceTipoIntegracaoGuiaAutomatizada& AtualizarDadosKiv() override;
  IInterfaceTipoIntegracaoGuiaAutomatizada& BaixarGuia(std::string_view ACaminhoRaiz) override;

  TnTipoGuiaAutomatizada Resource() const { return FResource; }

 protected:
  virtual std::string MontarJsonEnvio() = 0;
  virtual std::string MontarJsonStatus() = 0;
  virtual std::string MontarJsonDownload() = 0;
  virtual std::string MontarJsonAtualizacaoKiv() = 0;
  virtual void DoEnviarRegistro() = 0;
  virtual void DoAtualizarDadosKiv() = 0;
  virtual void DoBaixarGuia(std::string_view ACaminhoRaiz) = 0;
  virtual void DoAtualizarStatus() = 0;

  // The dataset set; raises when none was.
  fw::TnClientDataSet& DataSet() const;
  void TratarErroLinha(const std::string& mensagem) const;

  TnTipoGuiaAutomatizada FResource;
  fw::TnClientDataSet* FDataSet = nullptr;
  std::vector<std::string>* FListaErros = nullptr;
};

// The reply when it passes the word test; EnApiGuiaAutomatizada
// `prefixo` + reply otherwise.
const std::string& ValidarRespostaApiGuia(const std::string& resposta, std::string_view prefixo = kMsgErroDaApiGuia);
// "Erro na chamada da api: " + the messages; shown, or put in `arvore` (the
// current context's message tree when null) in an unattended run.
void AvisarFalhaChamadaApiGuia(const std::string& mensagens, fw::TnControleMensagem* arvore = nullptr);
// Whether a run shows no dialog: the HTTP executable or the job service.
bool ExecucaoSemDialogoGuia();
// The row error gathered into `lista`, or raised (see above).
void TratarErroLinhaGuia(const std::string& mensagem, std::vector<std::string>* lista);

// The observation cut at its 500th character (UTF-8 aware).
std::string CortarObservacaoGuia(std::string texto);
// "03/2025" as the competence's first day; EnApiGuiaAutomatizada otherwise.
fw::TnData CompetenciaDoTextoGuia(const std::string& texto);
// "dd-mm-yyyy" of a date, as the guides' file names carry it.
std::string DataArquivoGuia(const fw::TnData& data);
// The decoded PDF written to <raiz>/Empresa_<empresa>/<nome>.pdf; a text
// that is no Base64 or a file that cannot be written raise
// EnApiGuiaAutomatizada with the reason.
std::filesystem::path GravarPdfGuia(std::string_view raiz, int empresa, const std::string& nome,
                                    const std::string& base64);

}  // namespace corvane
