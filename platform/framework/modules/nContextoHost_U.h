#pragma once
// The host context of one user: the connection, the global parameters and
// everything the system treats as process-wide. The command line and each
// test have one; the web host has one per signed-in user. Code reaches the
// context it runs for through TnContextoHost::Atual(), which the host sets
// for the thread serving that user (TnEscopoContexto).
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "platform/framework/values/nTexto_U.h"

namespace fw {

class TnDMConexao;

class TnContextoHost {
 public:
  TnContextoHost();
  explicit TnContextoHost(std::unique_ptr<TnDMConexao> conexao);
  ~TnContextoHost();
  TnContextoHost(const TnContextoHost&) = delete;
  TnContextoHost& operator=(const TnContextoHost&) = delete;

  // The context of the calling thread; throws std::logic_error when none is set.
  static TnContextoHost& Atual();
  static TnContextoHost* AtualOuNulo();

  bool TemConexao() const { return conexao_ != nullptr; }
  TnDMConexao& Conexao();  // throws std::logic_error when there is none
  void DefinirConexao(std::unique_ptr<TnDMConexao> conexao);

  // Global parameters: texts by name, names without regard to case.
  std::string PegarValorExternalVar(std::string_view nome) const;
  // An empty value removes the name.
  void SetarValorExternalVar(std::string_view nome, std::string_view valor);
  const std::map<std::string, std::string, TnMenorSemCaixa>& ParametrosGlobais() const {
    return globais_;
  }

  // The signed-in user (audit stamps CODIGOUSUARIO) and whether the host
  // holds it privileged (its administrator mark): what only such a user may
  // change is read-only for the others and refused on their save.
  int CodigoUsuario() const { return codigoUsuario_; }
  const std::string& NomeUsuario() const { return nomeUsuario_; }
  bool UsuarioPrivilegiado() const { return usuarioPrivilegiado_; }
  void DefinirUsuario(int codigo, std::string nome, bool privilegiado = false);

  // Per-context state of a unit (open module instances, the people
  // interface, singletons, caches): one object of each type, created on
  // first use and destroyed with the context, in reverse order of creation.
  template <class T>
  T& Servico() {
    auto it = servicos_.find(std::type_index(typeid(T)));
    if (it != servicos_.end()) return *static_cast<T*>(it->second.get());
    auto novo = std::make_unique<TnServicoDe<T>>();
    T& ref = novo->objeto;
    GuardarServico(std::type_index(typeid(T)), std::move(novo), &ref);
    return ref;
  }
  // The object when it exists, else nullptr (nothing is created).
  template <class T>
  T* ServicoSeExiste() const {
    auto it = servicos_.find(std::type_index(typeid(T)));
    return it == servicos_.end() ? nullptr : static_cast<T*>(it->second.get());
  }

 private:
  struct TnServico {
    virtual ~TnServico() = default;
  };
  template <class T>
  struct TnServicoDe : TnServico {
    T objeto;
  };
  struct TnPonteiroServico {
    void* objeto = nullptr;
    void* get() const { return objeto; }
  };
  void GuardarServico(std::type_index tipo, std::unique_ptr<TnServico> servico, void* objeto);

  std::unique_ptr<TnDMConexao> conexao_;
  std::map<std::string, std::string, TnMenorSemCaixa> globais_;
  int codigoUsuario_ = 0;
  std::string nomeUsuario_;
  bool usuarioPrivilegiado_ = false;
  std::unordered_map<std::type_index, TnPonteiroServico> servicos_;
  // Destroyed last-created first, each forgotten by its type just before.
  std::vector<std::pair<std::type_index, std::unique_ptr<TnServico>>> ordemServicos_;
};

// Makes a context the current one of this thread for the scope's life and
// restores the previous one after.
class TnEscopoContexto {
 public:
  explicit TnEscopoContexto(TnContextoHost& contexto);
  ~TnEscopoContexto();
  TnEscopoContexto(const TnEscopoContexto&) = delete;
  TnEscopoContexto& operator=(const TnEscopoContexto&) = delete;

 private:
  TnContextoHost* anterior_;
};

// The system's names for the current context's global parameters.
std::string PegarValorExternalVar(std::string_view nome);
void SetarValorExternalVar(std::string_view nome, std::string_view valor);

}  // namespace fw
