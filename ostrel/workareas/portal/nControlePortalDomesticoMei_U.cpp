/*
 * Drives the portal session that sends eSocial events, then hands on the guide a step produces.
 * Criarnavegador must have opened the session first; EnviarDados then turns the selected
 * transaction into a step key, a registered factory makes the step, and the step is registered
 * with the browser as an observer and started. A step reports its guide through a callback that
 * fills FArquivoGuia and FInscFederal, which EnviarVanta later publishes to the monitored folder
 * or passes to the form. Step factories are shared by the whole process, while the form's factory
 * belongs to the host context.
 */
#include "nControlePortalDomesticoMei_U.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <stdexcept>

#include "nRuvDpNavegadorDomesticoMei_U.h"
#include "ostrel/workareas/nRuvDPAreaTrabalhoeSocial_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/interface/nMensagem_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nInstanciasDM_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nSingleton_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nDMConexao_U.h"

namespace ostrel {

using namespace fw;

namespace {

struct TnEtapasPortal {
  std::mutex trava;
  std::map<std::string, TnFabricaEtapaPortal> fabricas;
};
TnEtapasPortal& EtapasPortal() {
  static TnEtapasPortal etapas;
  return etapas;
}
// Returns a copy, so the factory runs after the lock is released and may itself register or remove
// steps without blocking on the mutex.
TnFabricaEtapaPortal FabricaEtapa(const std::string& chave) {
  std::lock_guard trava(EtapasPortal().trava);
  const auto it = EtapasPortal().fabricas.find(chave);
  return it == EtapasPortal().fabricas.end() ? TnFabricaEtapaPortal() : it->second;
}

struct TnGuardaFormVanta {
  TnFabricaFormEnviarVanta fabrica;
};

// The events the portal takes, and their step keys.
const std::map<std::string, std::string>& EventosPortal() {
  static const std::map<std::string, std::string> eventos = {
      {"S-1200", "S-1200"}, {"S-1299", "S-1299"}, {"S-1298", "S-1298"},
      {"S-2200", "S-2200"}, {"S-2299", "S-2299"}, {"S-2230", "S-2230"}};
  return eventos;
}

// Drops what follows the slash, so "S-2230/x" gives "S-2230"; a key without a slash comes back
// whole, because find then returns npos.
std::string EventoDaChave(const std::string& chave) { return chave.substr(0, chave.find('/')); }

// The leave behind an S-2230 transaction is of the vacation kind.
bool AfastamentoDeFerias(int empresa, std::int64_t transacao) {
  auto ds = TnContextoHost::Atual().Conexao().AbrirRO(
      "SELECT S.AFASTAMENTOESOCIAL FROM ESOCIALDADOSS2230 D"
      " JOIN AFASTAMENTO A ON A.CODIGOEMPRESA = D.CODIGOEMPRESA AND A.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR"
      " AND A.DATAAFAST = D.DATAAFAST AND A.SEQ = D.SEQ"
      " JOIN SITUACAO S ON S.CODIGOSIT = A.CODIGOSIT"
      " WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = :CODIGOESOCIALTRANSACAO",
      {{"CODIGOEMPRESA", TnValor(empresa)}, {"CODIGOESOCIALTRANSACAO", TnValor(transacao)}});
  // A transaction with no matching leave, or a leave whose situation has a null code, counts as
  // not vacation and takes the ordinary leave step.
  return !ds->IsEmpty() && !ds->FieldByName("AFASTAMENTOESOCIAL").EhNulo() &&
         ds->FieldByName("AFASTAMENTOESOCIAL").ComoInteger() == kSituacaoFeriasESocial;
}

std::string TextoEtapaIndisponivel(const std::string& evento) {
  std::string texto = kMsgEtapaPortalIndisponivel;
  // The message must contain "%s": without it find returns npos and replace throws
  // std::out_of_range.
  texto.replace(texto.find("%s"), 2, evento);
  return texto;
}

}  // namespace

// Registering a key again replaces its factory, and an empty factory removes the key.
void RegistrarEtapaPortalDomestico(const std::string& chave, TnFabricaEtapaPortal fabrica) {
  std::lock_guard trava(EtapasPortal().trava);
  if (fabrica)
    EtapasPortal().fabricas[chave] = std::move(fabrica);
  else
    EtapasPortal().fabricas.erase(chave);
}

void DefinirFormEnviarVanta(TnFabricaFormEnviarVanta fabrica) {
  TnContextoHost::Atual().Servico<TnGuardaFormVanta>().fabrica = std::move(fabrica);
}

TnRuvControleNavegadocaoDomesticoMeiPortal::TnRuvControleNavegadocaoDomesticoMeiPortal() = default;

// The work area frees the browser module before it releases the controller.
TnRuvControleNavegadocaoDomesticoMeiPortal::~TnRuvControleNavegadocaoDomesticoMeiPortal() = default;

// The result is null when the installed singleton is of another controller class, so callers must
// test it.
std::shared_ptr<TnRuvControleNavegadocaoDomesticoMeiPortal> TnRuvControleNavegadocaoDomesticoMeiPortal::DoContexto() {
  return std::dynamic_pointer_cast<TnRuvControleNavegadocaoDomesticoMeiPortal>(
      TnSingleton<TnRuvControleNavegadocaoDomesticoMei>::GetInstance());
}

// ---------------------------------------------------------------- the session

void TnRuvControleNavegadocaoDomesticoMeiPortal::Criarnavegador() {
  // An open session is kept, so calling this again does no harm.
  if (FNavegador) return;
  TnDM& dm = CriarDM(kClasseNavegadorDomesticoMei);
  auto* modulo = dynamic_cast<TnRuvDpNavegadorDomesticoMei*>(&dm);
  // A module of the wrong class is destroyed before the throw, as nothing else here would release
  // it.
  if (!modulo) {
    DestruirDM(&dm);
    throw std::logic_error("A classe TnRuvDpNavegadorDomesticoMei não é o navegador do portal");
  }
  try {
    modulo->SetMsgTreeExibir(false);
    // A refusal by Processar is not an error: the module is destroyed and FNavegador stays null,
    // so a later send shows the wait message and the next call here tries again.
    if (!modulo->Processar()) {
      DestruirDM(&dm);
      return;
    }
  } catch (...) {
    DestruirDM(&dm);
    throw;
  }
  // The members are set after Processar succeeds, so they never point to a module destroyed on the
  // paths above.
  FFormHabilitado = ModosHostAtual().opcoes.usoInterno;
  FNavegadorModulo = modulo;
  FNavegador = modulo;
}

// ---------------------------------------------------------------- sending

std::string TnRuvControleNavegadocaoDomesticoMeiPortal::ChaveEtapa(TnClientDataSet& dados) {
  const std::string evento = dados.FieldByName("EVENTO").ComoString();
  const auto it = EventosPortal().find(evento);
  // An event outside the table gives an empty key, and EnviarDados then returns without a message.
  if (it == EventosPortal().end()) return {};
  // S-2230 covers both vacations and other leaves, which have separate steps, so the key depends
  // on a query for the leave's situation.
  if (evento != "S-2230") return it->second;
  return AfastamentoDeFerias(dados.FieldByName("CODIGOEMPRESA").ComoInteger(),
                             dados.FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64())
             ? kEtapaFeriasS2230
             : kEtapaAfastamentoS2230;
}

void TnRuvControleNavegadocaoDomesticoMeiPortal::EnviarDados(TnClientDataSet& dados) {
  // The dataset is kept by address and not owned; it must stay alive while steps are queued, since
  // EnfileirarOperacaoNavegador reads the transaction and company from its current row.
  FDatasetSelecionado = &dados;
  if (!dados.Active() || dados.IsEmpty()) return;
  const std::string chave = ChaveEtapa(dados);
  if (chave.empty()) return;
  if (chave == "S-1200")
    GerarRemuneracao();
  else
    Enfileirar(chave);
}

void TnRuvControleNavegadocaoDomesticoMeiPortal::GerarRemuneracao() { Enfileirar("S-1200"); }

void TnRuvControleNavegadocaoDomesticoMeiPortal::Enfileirar(const std::string& chave) {
  const TnFabricaEtapaPortal fabrica = FabricaEtapa(chave);
  // An event the portal takes may still have no factory registered; the user is then told which
  // event, without the key's suffix.
  if (!fabrica) {
    nShowMessage(TextoEtapaIndisponivel(EventoDaChave(chave)));
    return;
  }
  EnfileirarOperacaoNavegador(fabrica());
}

void TnRuvControleNavegadocaoDomesticoMeiPortal::DescartarEncerrados() {
  // The browser is given raw pointers while FObservadores holds the ownership, so a step is
  // released here once the browser no longer lists it. With no browser module, all are released.
  std::erase_if(FObservadores, [this](const std::shared_ptr<TnRuvObserverDomesticoPortalBase>& o) {
    if (!FNavegadorModulo) return true;
    const auto& lista = FNavegadorModulo->Observadores();
    return std::find(lista.begin(), lista.end(), o.get()) == lista.end();
  });
}

void TnRuvControleNavegadocaoDomesticoMeiPortal::EnfileirarOperacaoNavegador(
    std::shared_ptr<TnRuvObserverDomesticoPortalBase> observador) {
  // Needs the session open and its first page loaded; otherwise the step is dropped, not kept for
  // later, and the user must send again.
  if (!FNavegador || !FNavegador->GetAbriuPaginaInicial()) {
    nShowMessage(kMsgAguardeComunicacao);
    return;
  }
  DescartarEncerrados();
  bool registrado = false;
  try {
    if (FDatasetSelecionado) {
      // The step takes its own copy of the two keys before it starts, because the dataset may move
      // to another row while the portal is answering.
      observador->SetCodigoEsocialTransacao(FDatasetSelecionado->FieldByName("CODIGOESOCIALTRANSACAO").ComoInt64());
      observador->SetCodioEmpresa(FDatasetSelecionado->FieldByName("CODIGOEMPRESA").ComoInteger());
    }
    // The callback writes into this controller, so the controller must outlive the steps that can
    // still call it. A second guide overwrites the first.
    observador->SetAoGerarGuia([this](const TnGeradorGuiaRobo& guia) {
      FArquivoGuia = guia.arquivoGuia;
      FInscFederal = guia.inscricaoFederal;
    });
    // Ownership is taken before the raw pointer is registered, so the browser does not hold a step
    // that nobody keeps alive.
    FObservadores.push_back(observador);
    FNavegador->RegisterObserver(observador.get());
    registrado = true;
    observador->IniciarProcessamento(*FNavegador);
    // What the portal answered so far goes to the step now.
    if (FNavegadorModulo->TemNavegador()) FNavegadorModulo->AtenderEventos();
  } catch (...) {
    if (registrado) {
      // The step may have unregistered itself before failing, so the list is checked first. Its
      // entry in FObservadores goes at the next DescartarEncerrados.
      const auto& lista = FNavegadorModulo->Observadores();
      if (std::find(lista.begin(), lista.end(), observador.get()) != lista.end())
        FNavegador->UnregisterObserver(observador.get());
    }
    throw;
  }
}

// ---------------------------------------------------------------- the guide

void TnRuvControleNavegadocaoDomesticoMeiPortal::EnviarVanta() {
  // This is a separate module made to show the messages, not the browser of the session held in
  // FNavegadorModulo.
  TnDM& dm = CriarDM(kClasseNavegadorDomesticoMei);
  // Destroys the module on each way out, by return or exception. It is set up before the cast
  // below, which throws std::bad_cast for a module of another class.
  struct TnSoltar {
    TnDM* dm;
    ~TnSoltar() { DestruirDM(dm); }
  } soltar{&dm};
  auto& modulo = dynamic_cast<TnRuvDpNavegadorDomesticoMei&>(dm);
  modulo.SetMensagensVisiveis(true);
  modulo.LimparMsgTreeLista();
  modulo.SetMsgTreeExibir(true);
  if (FArquivoGuia.empty()) {
    modulo.MsgTree(TnTipoMensagem::Aviso, kTextoGuiaDomesticaNaoEncontrada);
    modulo.MostrarMensagens();
    return;
  }
  const auto robo = ConfiguracaoRobo();
  // An active robot takes precedence over the form, and the user is not asked.
  if (robo && robo->Ativo()) {
    PublicarNoRobo(modulo);
    // Reached when publishing did not throw, so after a failure the guide is still there for
    // another try; after success it cannot be sent twice.
    FArquivoGuia.clear();
    return;
  }
  // The answer 0 is the first button, "Sim"; any other leaves the guide in place.
  if (nMessageDlg(kPerguntaEnviarVanta, TnTipoDialogo::Confirmacao, {"Sim", "Não"}) != 0) return;
  EnviarFormVanta(modulo);
}

// The guide and its attribute record go to the monitored folder, no question asked.
void TnRuvControleNavegadocaoDomesticoMeiPortal::PublicarNoRobo(TnRuvDpNavegadorDomesticoMei& modulo) {
  const std::filesystem::path destino = PublicarArquivoNoRobo(FArquivoGuia, kClasseDomesticoAgendadas);
  modulo.MsgTree(TnTipoMensagem::Informacao,
                 std::string(kRotuloRoboDomestica) + ": guia enviada para a pasta monitorada do Pirl: " +
                     destino.filename().string());
  modulo.MsgTree(TnTipoMensagem::Informacao, "Atributos: " + destino.string() + ".atributos.json (" +
                                                 kClasseDomesticoAgendadas + ")");
  for (const std::string& alerta : ConfiguracaoRobo()->AlertasEnvio()) modulo.MsgTree(TnTipoMensagem::Aviso, alerta);
  modulo.MostrarMensagens();
}

// The form is the suite's; without it the portal cannot be authenticated.
void TnRuvControleNavegadocaoDomesticoMeiPortal::EnviarFormVanta(TnDM&) {
  try {
    EnviarArquivosFormVanta({FArquivoGuia}, {FInscFederal});
  } catch (const EFormEnviarVantaIndisponivel&) {
    throw;  // nothing was handed over: the guide stays
  } catch (...) {
    // Any other error may come after the form received the guide, so the guide is forgotten to
    // keep it from being handed over twice.
    FArquivoGuia.clear();
    throw;
  }
  FArquivoGuia.clear();
}

// Returns the guide's path in the monitored folder, creating the folder if needed. For "guia.pdf"
// it leaves "guia.pdf" and "guia.pdf.atributos.json" side by side.
std::filesystem::path PublicarArquivoNoRobo(const std::filesystem::path& arquivo, const std::string& classe) {
  const auto robo = ConfiguracaoRobo();
  // A missing robot configuration and a blank folder both lead to the same error, before anything
  // is written.
  const std::filesystem::path pasta = robo ? std::filesystem::path(robo->PastaMonitorada()) : std::filesystem::path();
  if (pasta.empty()) throw std::runtime_error("A pasta monitorada do Pirl não está configurada.");
  std::filesystem::create_directories(pasta);
  const std::filesystem::path destino = pasta / arquivo.filename();
  const std::filesystem::path atributos = pasta / (arquivo.filename().string() + ".atributos.json");
  {
    // The record is written first and its stream closed by the end of this block, so by the time
    // the guide appears in the folder its attributes are already there. If the record cannot be
    // written, the guide is not copied.
    const nlohmann::json registro = {
        {"Arquivo", arquivo.filename().string()}, {"ClasseOrigem", classe}, {"ClasseDestino", classe}};
    std::ofstream saida(atributos, std::ios::binary | std::ios::trunc);
    saida << registro.dump(2);
    if (!saida) throw std::runtime_error("Não foi possível gravar " + atributos.string());
  }
  // A file of the same name already in the folder is replaced, as its attribute record was by the
  // truncating open.
  std::filesystem::copy_file(arquivo, destino, std::filesystem::copy_options::overwrite_existing);
  return destino;
}

void EnviarArquivosFormVanta(const std::vector<std::string>& arquivos, const std::vector<std::string>& inscricoes) {
  // Looks the service up without creating it. No service, an empty factory and a factory that
  // returns null all end in EFormEnviarVantaIndisponivel, before any file is handed over.
  auto* guarda = TnContextoHost::Atual().ServicoSeExiste<TnGuardaFormVanta>();
  std::unique_ptr<ITnFormEnviarVanta> form = guarda && guarda->fabrica ? guarda->fabrica() : nullptr;
  if (!form) throw EFormEnviarVantaIndisponivel();
  std::string textoArquivos, textoInscricoes;
  // The separator follows each entry, the last one included, so one file gives its path plus a
  // closing separator. Files and registrations are matched by position, so both lists must keep
  // the same order.
  for (const std::string& a : arquivos) textoArquivos += a + kSeparadorVanta;
  for (const std::string& i : inscricoes) textoInscricoes += i + kSeparadorVanta;
  form->SetArquivos(textoArquivos);
  form->SetInscricoes(textoInscricoes);
  form->ShowModal();
}

}  // namespace ostrel

namespace nControlePortalDomesticoMei_U {
namespace {
// Installs a factory and not an instance, so loading the unit opens no browser; finalizing the
// unit puts an empty factory in its place.
void InstalarControleDomestico() {
  ostrel::InstalarControlePortal(
      [] { return std::make_unique<ostrel::TnRuvControleNavegadocaoDomesticoMeiPortal>(); });
}
void RetirarControleDomestico() { ostrel::InstalarControlePortal({}); }
const fw::TnUnidadeModulo kUnidade({.aoIniciar = InstalarControleDomestico, .aoFinalizar = RetirarControleDomestico});
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nControlePortalDomesticoMei_U
