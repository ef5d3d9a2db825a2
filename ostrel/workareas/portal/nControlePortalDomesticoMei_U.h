#pragma once
// The domestic/MEI portal controller the portal screens install over the
// standing one (TnRuvControleNavegadocaoDomesticoMeiPortal): it owns the
// portal session (the browser module, made once in the host panel the work
// area gives it), turns "Enviar Dados" on a scheduled domestic/MEI
// transaction into a run of the portal step of the row's event, and
// publishes the guide file the last run reported: into the automation
// product's monitored folder when the product is active, else, asked, to
// the document portal through its send form.
//
// The portal steps are registered by event (RegistrarEtapaPortalDomestico);
// "S-2230" goes to the vacation step when the leave's situation has
// AFASTAMENTOESOCIAL 15, else to the leave step. An event of the seven with
// no step here says so and changes nothing; any other event does nothing.
// The document portal's send form is the guide suite's: until an
// installation provides one (DefinirFormEnviarVanta) it cannot be created,
// and "Erro ao autenticar Vanta. Tente novamente." is raised.
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "nInterfacesNavegadorDomestico_U.h"
#include "nRuvObserverDomesticoPortalBase_U.h"
#include "ostrel/transactions/nRuvControleNavegadocaoDomesticoMei_U.h"

namespace fw {
class TnDM;
}

namespace ostrel {

class TnRuvDpNavegadorDomesticoMei;

inline constexpr const char* kMsgAguardeComunicacao = "Aguarde, estabelecendo comunicação...";
inline constexpr const char* kMsgEtapaPortalIndisponivel =
    "A etapa do portal para o evento %s não está disponível nesta instalação; nada foi enviado.";
inline constexpr const char* kPerguntaEnviarVanta = "Deseja enviar a Guia para o Vanta?";
inline constexpr const char* kMsgErroAutenticarVanta = "Erro ao autenticar Vanta. Tente novamente.";
inline constexpr const char* kSeparadorVanta = "{__Separador__}";
inline constexpr const char* kRotuloRoboDomestica = "Doméstica";
inline constexpr int kSituacaoFeriasESocial = 15;

// The keys of the portal steps: the event, and for S-2230 its two kinds.
inline constexpr const char* kEtapaFeriasS2230 = "S-2230/ferias";
inline constexpr const char* kEtapaAfastamentoS2230 = "S-2230/afastamento";

using TnFabricaEtapaPortal = std::function<std::shared_ptr<TnRuvObserverDomesticoPortalBase>()>;
// Process-wide; an empty factory takes the step out.
void RegistrarEtapaPortalDomestico(const std::string& chave, TnFabricaEtapaPortal fabrica);

// The document portal's send form: given the file and inscription lists, shown modally.
class ITnFormEnviarVanta {
 public:
  virtual ~ITnFormEnviarVanta() = default;
  virtual void SetArquivos(const std::string& arquivos) = 0;
  virtual void SetInscricoes(const std::string& inscricoes) = 0;
  virtual void ShowModal() = 0;
};
// Null when the form cannot be created (the portal's authentication failed).
using TnFabricaFormEnviarVanta = std::function<std::unique_ptr<ITnFormEnviarVanta>()>;
// Of the user context; none by default.
void DefinirFormEnviarVanta(TnFabricaFormEnviarVanta fabrica);
// The send form could not be created: nothing was handed over.
class EFormEnviarVantaIndisponivel : public std::runtime_error {
 public:
  EFormEnviarVantaIndisponivel() : std::runtime_error(kMsgErroAutenticarVanta) {}
};
// The files and the inscriptions, each followed by kSeparadorVanta, given to
// the context's send form, shown modally; EFormEnviarVantaIndisponivel when
// the form cannot be created.
void EnviarArquivosFormVanta(const std::vector<std::string>& arquivos, const std::vector<std::string>& inscricoes);
// Copies the file and its attribute record (the file's name, the class it
// comes from and goes to) into the automation product's monitored folder;
// answers the copy. Raises when the product watches no folder.
std::filesystem::path PublicarArquivoNoRobo(const std::filesystem::path& arquivo, const std::string& classe);

class TnRuvControleNavegadocaoDomesticoMeiPortal : public TnRuvControleNavegadocaoDomesticoMei,
                                                   public IGeradorRemuneracaoPortal {
 public:
  TnRuvControleNavegadocaoDomesticoMeiPortal();
  ~TnRuvControleNavegadocaoDomesticoMeiPortal() override;

  // The controller of the context, when it is this one.
  static std::shared_ptr<TnRuvControleNavegadocaoDomesticoMeiPortal> DoContexto();

  void Criarnavegador();
  void EnviarDados(fw::TnClientDataSet& dados) override;
  void EnviarVanta() override;
  void GerarRemuneracao() override;
  void EnfileirarOperacaoNavegador(std::shared_ptr<TnRuvObserverDomesticoPortalBase> observador);

  void SetParent(std::string painel) { FParent = std::move(painel); }
  const std::string& Parent() const { return FParent; }
  TnRuvDpNavegadorDomesticoMei* Navegador() const { return FNavegadorModulo; }
  // The browser form: taken by the mouse and keyboard only on an internal installation.
  bool FormHabilitado() const { return FFormHabilitado; }
  const std::string& ArquivoGuia() const { return FArquivoGuia; }
  const std::string& InscFederal() const { return FInscFederal; }
  void SetGuia(std::string arquivo, std::string inscricao) {
    FArquivoGuia = std::move(arquivo);
    FInscFederal = std::move(inscricao);
  }
  // The event's step key for the transaction of the dataset's current row.
  static std::string ChaveEtapa(fw::TnClientDataSet& dados);

 private:
  void Enfileirar(const std::string& chave);
  void PublicarNoRobo(TnRuvDpNavegadorDomesticoMei& modulo);
  void EnviarFormVanta(fw::TnDM& dono);
  void DescartarEncerrados();

  fw::TnClientDataSet* FDatasetSelecionado = nullptr;
  INavegadorChrome* FNavegador = nullptr;
  TnRuvDpNavegadorDomesticoMei* FNavegadorModulo = nullptr;
  std::string FParent;
  bool FFormHabilitado = false;
  std::string FArquivoGuia;
  std::string FInscFederal;
  std::vector<std::shared_ptr<TnRuvObserverDomesticoPortalBase>> FObservadores;
};

}  // namespace ostrel

namespace nControlePortalDomesticoMei_U {
void Inicializar();
void Finalizar();
}  // namespace nControlePortalDomesticoMei_U
