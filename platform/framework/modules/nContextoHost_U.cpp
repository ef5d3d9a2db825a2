#include "nContextoHost_U.h"

#include <stdexcept>

#include "platform/framework/sql/nDMConexao_U.h"

namespace fw {

namespace {
thread_local TnContextoHost* tAtual = nullptr;
}  // namespace

TnContextoHost::TnContextoHost() = default;
TnContextoHost::TnContextoHost(std::unique_ptr<TnDMConexao> conexao) : conexao_(std::move(conexao)) {}
TnContextoHost::~TnContextoHost() {
  // Services may still use the connection while they close (open modules
  // roll back their work), so they go first, newest first. Each is forgotten
  // before it is destroyed: an older one closing after it (a module releasing
  // a singleton) then finds it gone instead of reading freed memory.
  while (!ordemServicos_.empty()) {
    auto servico = std::move(ordemServicos_.back());
    ordemServicos_.pop_back();
    servicos_.erase(servico.first);
    servico.second.reset();
  }
  servicos_.clear();
}

void TnContextoHost::GuardarServico(std::type_index tipo, std::unique_ptr<TnServico> servico, void* objeto) {
  servicos_[tipo] = TnPonteiroServico{objeto};
  ordemServicos_.emplace_back(tipo, std::move(servico));
}

TnContextoHost& TnContextoHost::Atual() {
  if (!tAtual) throw std::logic_error("Nenhum contexto de usuário ativo nesta linha de execução");
  return *tAtual;
}

TnContextoHost* TnContextoHost::AtualOuNulo() { return tAtual; }

TnDMConexao& TnContextoHost::Conexao() {
  if (!conexao_) throw std::logic_error("O contexto não tem conexão com o banco de dados");
  return *conexao_;
}

void TnContextoHost::DefinirConexao(std::unique_ptr<TnDMConexao> conexao) {
  conexao_ = std::move(conexao);
}

std::string TnContextoHost::PegarValorExternalVar(std::string_view nome) const {
  auto it = globais_.find(nome);
  return it == globais_.end() ? std::string() : it->second;
}

void TnContextoHost::SetarValorExternalVar(std::string_view nome, std::string_view valor) {
  if (valor.empty()) {
    if (auto it = globais_.find(nome); it != globais_.end()) globais_.erase(it);
    return;
  }
  auto it = globais_.find(nome);
  if (it == globais_.end())
    globais_.emplace(std::string(nome), std::string(valor));
  else
    it->second = std::string(valor);
}

void TnContextoHost::DefinirUsuario(int codigo, std::string nome, bool privilegiado) {
  codigoUsuario_ = codigo;
  nomeUsuario_ = std::move(nome);
  usuarioPrivilegiado_ = privilegiado;
}

TnEscopoContexto::TnEscopoContexto(TnContextoHost& contexto) : anterior_(tAtual) { tAtual = &contexto; }
TnEscopoContexto::~TnEscopoContexto() { tAtual = anterior_; }

std::string PegarValorExternalVar(std::string_view nome) {
  return TnContextoHost::Atual().PegarValorExternalVar(nome);
}

void SetarValorExternalVar(std::string_view nome, std::string_view valor) {
  TnContextoHost::Atual().SetarValorExternalVar(nome, valor);
}

}  // namespace fw
