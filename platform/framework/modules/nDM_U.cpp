#include "nDM_U.h"

#include <stdexcept>

#include "nContextoHost_U.h"

namespace fw {

TnDM::TnDM() { identidade_.contexto = TnContextoHost::AtualOuNulo(); }
TnDM::~TnDM() = default;

std::string TnDM::NomeModulo(const std::string& classe) {
  return !classe.empty() && (classe[0] == 'T' || classe[0] == 't') ? classe.substr(1) : classe;
}

TnContextoHost& TnDM::Contexto() const {
  if (!identidade_.contexto) throw std::logic_error("Módulo sem contexto de usuário: " + nome_);
  return *identidade_.contexto;
}

void TnDM::DefinirIdentidade(TnIdentidadeDM identidade) {
  if (!identidade.contexto) identidade.contexto = identidade_.contexto;
  identidade_ = std::move(identidade);
  nome_ = NomeModulo(identidade_.classe) + identidade_.sufixo;
}

void TnDM::AfterConstruction() { DataModuleCreate(); }
void TnDM::DataModuleCreate() {}
void TnDM::DataModuleDestroy() {}
void TnDM::Refresh() {}
void TnDM::AtualizarRegistro(const std::string&) {}
int TnDM::CodigoEmpresaDM() const { return 0; }

}  // namespace fw
