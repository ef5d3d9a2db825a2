/*
 * Starts a package's units in list order, finishes them in reverse, and undoes a start that fails
 * half-way. Both ways out share iniciadas_, the count of units started and not yet finished, and
 * classesAntes_, the class names registered before the first unit ran. Finalizers run first, then
 * any class not in that snapshot is removed from the registry.
 */
#include "nPacote_U.h"

#include <algorithm>
#include <set>

#include "nContextoHost_U.h"
#include "platform/framework/values/nLog_U.h"
#include "nRegistroClasse_U.h"

namespace fw {

namespace {

constexpr std::string_view kSender = "Pacote";

// Runs one routine; returns the failure's text, empty when it ran.
std::string Rodar(TnRotinaUnidade rotina) {
  // A unit without a routine counts as having run, so it is still counted as started and its
  // finalizar still runs.
  if (!rotina) return {};
  try {
    rotina();
    return {};
  } catch (const std::exception& e) {
    // Empty text means success to the callers, so an exception without a message must be given
    // one.
    return e.what()[0] ? e.what() : "erro sem mensagem";
  } catch (...) {
    return "exceção desconhecida";
  }
}

}  // namespace

void ValidarPacote(const TnPacote& pacote) {
  if (!pacote.nome || !*pacote.nome) throw std::invalid_argument("Pacote sem nome");
  std::set<std::string_view, TnMenorSemCaixa> nomes;
  for (const TnUnidade& unidade : pacote.unidades) {
    if (!unidade.nome || !*unidade.nome)
      throw std::invalid_argument(std::string("Unidade sem nome no pacote ") + pacote.nome);
    if (!nomes.insert(unidade.nome).second)
      throw std::invalid_argument(std::string("Unidade repetida no pacote ") + pacote.nome + ": " +
                                  unidade.nome);
  }
}

// The base is built before the members, so the message reads both names before they are moved
// from.
EInicioPacote::EInicioPacote(std::string pacote, std::string unidade, const std::string& motivo)
    : std::runtime_error("Falha ao iniciar a unidade " + unidade + " do pacote " + pacote + ": " +
                         motivo),
      pacote_(std::move(pacote)),
      unidade_(std::move(unidade)) {}

TnExecucaoPacote::TnExecucaoPacote(const TnPacote& pacote)
    : TnExecucaoPacote(pacote, TnRegistroClasse::Processo()) {}

TnExecucaoPacote::TnExecucaoPacote(const TnPacote& pacote, TnRegistroClasse& registro)
    : pacote_(pacote), registro_(registro) {}

// Ends a package still running; after an explicit Encerrar or a failed Iniciar, iniciado_ is false
// and nothing runs twice.
TnExecucaoPacote::~TnExecucaoPacote() {
  try {
    Encerrar();
  } catch (...) {
    // Encerrar reports its failures itself; a destructor must not throw.
  }
}

void TnExecucaoPacote::Iniciar() {
  if (iniciado_) throw std::logic_error(std::string("Pacote já iniciado: ") + pacote_.nome);
  classesAntes_ = registro_.Nomes();
  for (const TnUnidade& unidade : pacote_.unidades) {
    LogDebug(kSender, std::string("Iniciando ") + pacote_.nome + "." + unidade.nome);
    // If the third unit fails, iniciadas_ is 2: the second and then the first are finished, and
    // the third's finalizar does not run.
    if (std::string motivo = Rodar(unidade.inicializar); !motivo.empty()) {
      FinalizarIniciadas();
      RemoverClassesRestantes(classesAntes_);
      EInicioPacote erro(pacote_.nome, unidade.nome, motivo);
      Logar(TnNivelLog::Info, kSender, erro.what());
      throw erro;
    }
    ++iniciadas_;
  }
  iniciado_ = true;
}

std::vector<std::string> TnExecucaoPacote::Encerrar() {
  if (!iniciado_) return {};
  // Cleared before the finalizers run, so a nested or repeated Encerrar returns an empty list at
  // once.
  iniciado_ = false;
  std::vector<std::string> erros = FinalizarIniciadas();
  for (const std::string& classe : RemoverClassesRestantes(classesAntes_)) {
    erros.push_back("A classe " + classe + " continuava registrada ao encerrar o pacote " +
                    pacote_.nome);
    Logar(TnNivelLog::Aviso, kSender, erros.back());
  }
  return erros;
}

std::vector<std::string> TnExecucaoPacote::FinalizarIniciadas() {
  std::vector<std::string> erros;
  // With three units started this visits indexes 2, 1 and 0; a failing finalizar is recorded and
  // the rest still run.
  for (; iniciadas_ > 0; --iniciadas_) {
    const TnUnidade& unidade = pacote_.unidades[iniciadas_ - 1];
    LogDebug(kSender, std::string("Encerrando ") + pacote_.nome + "." + unidade.nome);
    if (std::string motivo = Rodar(unidade.finalizar); !motivo.empty()) {
      erros.push_back("Falha ao encerrar a unidade " + std::string(unidade.nome) + " do pacote " +
                      pacote_.nome + ": " + motivo);
      Logar(TnNivelLog::Erro, kSender, erros.back());
    }
  }
  return erros;
}

// Whatever this package's units left registered would point into a library
// about to be unloaded.
std::vector<std::string> TnExecucaoPacote::RemoverClassesRestantes(
    const std::vector<std::string>& antes) {
  const std::set<std::string, TnMenorSemCaixa> anteriores(antes.begin(), antes.end());
  std::vector<std::string> removidas;
  for (const std::string& nome : registro_.Nomes()) {
    // Classes registered before the start are kept.
    if (anteriores.count(nome)) continue;
    try {
      registro_.Desregistrar(nome);
      removidas.push_back(nome);
    } catch (const ERegistroClasse&) {
      // Removed meanwhile by another thread: nothing left to do.
    }
  }
  return removidas;
}

}  // namespace fw
