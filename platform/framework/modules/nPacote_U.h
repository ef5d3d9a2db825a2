#pragma once
// Packages: a plug-in library's name and its ordered list of units. Loading a
// library runs each unit's start-up in list order; unloading runs the
// shut-down routines in reverse. A unit's start-up usually only registers
// its classes; its shut-down removes them.
#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace fw {

class TnRegistroClasse;

using TnRotinaUnidade = void (*)();

struct TnUnidade {
  const char* nome;
  TnRotinaUnidade inicializar;  // may be null
  TnRotinaUnidade finalizar;    // may be null
};

struct TnPacote {
  const char* nome;
  std::span<const TnUnidade> unidades;
};

// Each plug-in library exports this one entry point; the host finds it by
// name with dlsym. The package and its unit list live in the library's
// static storage.
using TnFuncaoPacoteInfo = const TnPacote* (*)();
inline constexpr const char* kEntradaPacote = "nPacoteInfo";

#define FW_EXPORTAR extern "C" __attribute__((visibility("default")))

// A library keeps its unit order in one list, a macro naming each unit once
// (corvane/frame/Corvane_Unidades.h):
//   #define CORVANE_UNIDADES(U)  U(nRuvDMSelecaoFiltro_U) U(nRuvDMRescisao_U) ...
// The package declares and lists them from it,
//   CORVANE_UNIDADES(FW_DECLARAR_UNIDADE)
//   constexpr fw::TnUnidade kUnidades[] = {CORVANE_UNIDADES(FW_UNIDADE_DA_LISTA)};
// and each unit defines `namespace nRuvDMRescisao_U { void Inicializar(); void Finalizar(); }`
// (FW_ROTINAS_UNIDADE, nUnidadeModulo_U.h). Tests start the package's units,
// all or up to one, from the same list (nPacoteInfo).
#define FW_DECLARAR_UNIDADE(unidade) \
  namespace unidade {                \
  void Inicializar();                \
  void Finalizar();                  \
  }
#define FW_UNIDADE(unidade) \
  ::fw::TnUnidade { #unidade, &unidade::Inicializar, &unidade::Finalizar }
#define FW_UNIDADE_DA_LISTA(unidade) FW_UNIDADE(unidade),

// Throws std::invalid_argument for a package without a name, a unit without
// a name, or two units of one name (any case).
void ValidarPacote(const TnPacote& pacote);

// A unit's start-up failed: the units started before it were shut down again.
class EInicioPacote : public std::runtime_error {
 public:
  EInicioPacote(std::string pacote, std::string unidade, const std::string& motivo);
  const std::string& Pacote() const { return pacote_; }
  const std::string& Unidade() const { return unidade_; }

 private:
  std::string pacote_;
  std::string unidade_;
};

// One run of a package: start-up, then shut-down exactly once (also from the
// destructor). Classes a unit leaves registered are removed with a warning,
// since their metaclasses die with the library.
class TnExecucaoPacote {
 public:
  explicit TnExecucaoPacote(const TnPacote& pacote);
  TnExecucaoPacote(const TnPacote& pacote, TnRegistroClasse& registro);
  ~TnExecucaoPacote();
  TnExecucaoPacote(const TnExecucaoPacote&) = delete;
  TnExecucaoPacote& operator=(const TnExecucaoPacote&) = delete;

  // Runs the start-up routines in unit order. When one throws, the units
  // already started are shut down in reverse, anything the failed unit
  // registered is removed, and EInicioPacote names the unit.
  void Iniciar();
  // Runs the shut-down routines in reverse order; a failing routine does not
  // stop the others. Returns the failures' texts (also logged).
  std::vector<std::string> Encerrar();

  const TnPacote& Pacote() const { return pacote_; }
  size_t UnidadesIniciadas() const { return iniciadas_; }

 private:
  std::vector<std::string> FinalizarIniciadas();
  std::vector<std::string> RemoverClassesRestantes(const std::vector<std::string>& antes);

  TnPacote pacote_;  // a view of the library's static list
  TnRegistroClasse& registro_;
  std::vector<std::string> classesAntes_;
  size_t iniciadas_ = 0;
  bool iniciado_ = false;
};

}  // namespace fw

// Declared here so that each library's definition is checked against it.
FW_EXPORTAR const fw::TnPacote* nPacoteInfo();
