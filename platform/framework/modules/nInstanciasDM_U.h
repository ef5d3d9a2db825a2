#pragma once
// The open module instances of one user context, made by class name through
// the registry. An instance is found again by its name (module name + suffix,
// without regard to case) and counts its uses: CriarDM of an open name adds a
// use, DestruirDM releases one and frees the instance at zero. Everything
// still open ends with the context, newest first (DataModuleDestroy, then
// freed). The free functions work on the current context.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "nDM_U.h"

namespace fw {

class TnAction;
class TnContextoHost;
class TnRegistroClasse;

// Shows an instance to the person (the web host, a test); modal or not.
using TnApresentadorForm = std::function<void(TnDM& dm, bool modal)>;

class TnInstanciasDM {
 public:
  TnInstanciasDM();
  ~TnInstanciasDM();
  TnInstanciasDM(const TnInstanciasDM&) = delete;
  TnInstanciasDM& operator=(const TnInstanciasDM&) = delete;

  // The context and registry the instances belong to (InstanciasDM sets them).
  void Vincular(TnContextoHost* contexto, TnRegistroClasse* registro);

  // The open instance named module name + suffix, with one use more; else a
  // new one. Unknown class: ERegistroClasse "Classe não registrada: X". When
  // the creation fails, the instance is freed and the error goes on.
  TnDM& CriarDM(std::string_view classe, TnAction* action = nullptr, std::string_view sufixo = {},
                std::string_view parametros = {});
  // Always a new instance; when the name is taken, "_1", "_2", ... follow the suffix.
  TnDM& CriarDMNovo(std::string_view classe, TnAction* action = nullptr, std::string_view sufixo = {});
  // As CriarDM, marked without form before its hooks run.
  TnDM& PrepararDM(std::string_view classe, std::string_view sufixo = {}, TnAction* action = nullptr);
  // CriarDM, then the presenter shows it; without presenter (headless) it is only created.
  TnDM& ShowForm(std::string_view classe, std::string_view modo = {}, TnAction* action = nullptr);
  // Shows an instance already made (one with a suffix of its own, its row begun).
  void Apresentar(TnDM& dm, bool modal) {
    if (apresentador_) apresentador_(dm, modal);
  }
  void DefinirApresentador(TnApresentadorForm apresentador) { apresentador_ = std::move(apresentador); }
  bool TemApresentador() const { return static_cast<bool>(apresentador_); }

  // Releases one use; frees the instance at zero. An instance not open here is passed over.
  void DestruirDM(TnDM* dm);
  // Frees now, whatever its uses: the named instance (module name + suffix,
  // or the full instance name), or every open instance of the class when the
  // instance is "". Returns how many were freed.
  int DestruirDMDefinitivo(std::string_view classe, std::string_view instancia = {});

  // Refresh on every open instance of the class, matching the suffix when
  // not "" and the company when non-zero (an instance tied to no company
  // matches every company); returns how many were refreshed.
  // A class not open or not registered is passed over.
  int AtualizarDM(std::string_view classe, std::string_view sufixo = {},
                  int codigoEmpresa = 0);
  // The open editing modules whose selection reads the field (their
  // PegarVerificaSelecao names it, without regard to case) read their rows
  // again under the selection as it now stands; a module with a row in edit
  // is passed over. Returns how many did.
  int ReconfigurarDM(std::string_view campo);
  // AtualizarRegistro on the instance of that name (passed over when not open).
  bool AtualizarDMRecord(std::string_view nomeInstancia, const std::string& filtroOuChave);

  // By instance name ("nRuvDMRescisaoINS"; a leading "T" is also accepted).
  TnDM* FindGlobalDataModule(std::string_view nome) const;
  int Usos(const TnDM& dm) const;  // 0 when not open here
  // The open instances, oldest first.
  std::vector<TnDM*> InstanciasAbertas() const;

 private:
  struct TnEntrada;
  TnDM& Criar(std::string_view classe, TnIdentidadeDM identidade, bool semForm);
  TnModosDM ModosIniciais(bool semForm) const;
  TnEntrada* EntradaPorNome(std::string_view nome) const;
  TnEntrada* EntradaAberta(std::string_view classe, std::string_view sufixo) const;
  TnEntrada* EntradaDe(const TnDM* dm) const;
  std::unique_ptr<TnEntrada> Retirar(const TnDM* dm);
  void Liberar(std::unique_ptr<TnEntrada> entrada);
  void Encerrar();

  TnContextoHost* contexto_ = nullptr;
  TnRegistroClasse* registro_ = nullptr;
  TnApresentadorForm apresentador_;
  std::vector<std::unique_ptr<TnEntrada>> entradas_;  // oldest first
};

// The instances of a context, on the process's registry.
TnInstanciasDM& InstanciasDM(TnContextoHost& contexto);
TnInstanciasDM& InstanciasDMAtual();

// The system's names, on the current context.
TnDM& CriarDM(std::string_view classe, TnAction* action = nullptr, std::string_view sufixo = {},
              std::string_view parametros = {});
TnDM& CriarDMNovo(std::string_view classe, TnAction* action = nullptr, std::string_view sufixo = {});
TnDM& PrepararDM(std::string_view classe, std::string_view sufixo = {}, TnAction* action = nullptr);
TnDM& ShowForm(std::string_view classe, std::string_view modo = {});
void DestruirDM(TnDM* dm);
int DestruirDMDefinitivo(std::string_view classe, std::string_view instancia = {});
int AtualizarDM(std::string_view classe, std::string_view sufixo = {},
                int codigoEmpresa = 0);
int AtualizarDM(std::string_view classe, int codigoEmpresa);
int ReconfigurarDM(std::string_view campo);
bool AtualizarDMRecord(std::string_view nomeInstancia, const std::string& filtroOuChave);
TnDM* FindGlobalDataModule(std::string_view nome);
std::vector<TnDM*> InstanciasAbertas();

// The typed form: CriarDMDe<TnMeuDM>("TnMeuDM"); std::bad_cast when the
// registered class makes another type.
template <class T>
T& CriarDMDe(std::string_view classe, TnAction* action = nullptr, std::string_view sufixo = {}) {
  return dynamic_cast<T&>(CriarDM(classe, action, sufixo));
}

// The class made on the current context, handed to `usar` and destroyed
// again however `usar` ends (a demo step typing through a screen).
template <class T>
void NoModuloTemporario(std::string_view classe, const std::function<void(T&)>& usar) {
  T& dm = CriarDMDe<T>(classe);
  try {
    usar(dm);
  } catch (...) {
    DestruirDMDefinitivo(classe);
    throw;
  }
  DestruirDMDefinitivo(classe);
}

}  // namespace fw
