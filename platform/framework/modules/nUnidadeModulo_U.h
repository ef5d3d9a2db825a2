#pragma once
// The tail of a module unit: what its start-up registers and its shut-down
// removes, in one object of static storage. Start-up registers the named
// statements, then the classes in order, then runs the unit's own extra
// start-up; shut-down runs the same steps backwards.
//
//   namespace nRuvDMTipoContrato_U {
//   const fw::TnUnidadeModulo kUnidade(
//       {.sqls = {{fw::kSQLTipoContrato03, fw::kTextoTipoContrato03}}},
//       fw::Classe<fw::TnRuvDMTipoContrato>(fw::kFatosTipoContrato),
//       fw::Classe<fw::TnRuvDCTipoContrato>(fw::kFatosConsultaTipoContrato));
//   FW_ROTINAS_UNIDADE(kUnidade)
//   }  // namespace nRuvDMTipoContrato_U
#include <memory>
#include <utility>
#include <vector>

#include "nFatosClasse_U.h"
#include "nPacote_U.h"
#include "nRegistroClasse_U.h"

namespace fw {

// A statement kept by name (RegistrarSQL).
struct TnSQLDaUnidade {
  const char* nome;
  const char* texto;
};

struct TnOpcoesUnidade {
  std::vector<TnSQLDaUnidade> sqls = {};
  TnRotinaUnidade aoIniciar = nullptr;    // after the classes are registered
  TnRotinaUnidade aoFinalizar = nullptr;  // before they are removed
};

// The metaclass of T, named after the type, with its facts (kept by
// reference: give an object of static storage) or none.
template <class T>
std::unique_ptr<TnMetaClasse> Classe(const TnFatosClasse& fatos) {
  return std::make_unique<TnMetaClasseDe<T>>(&fatos);
}
template <class T>
std::unique_ptr<TnMetaClasse> Classe() {
  return std::make_unique<TnMetaClasseDe<T>>();
}

class TnUnidadeModulo {
 public:
  template <class... M>
  explicit TnUnidadeModulo(TnOpcoesUnidade opcoes, M... classes) : opcoes_(std::move(opcoes)) {
    (classes_.push_back(std::move(classes)), ...);
  }
  TnUnidadeModulo(const TnUnidadeModulo&) = delete;
  TnUnidadeModulo& operator=(const TnUnidadeModulo&) = delete;

  void Inicializar() const;
  void Finalizar() const;

  const std::vector<std::unique_ptr<TnMetaClasse>>& Classes() const { return classes_; }

 private:
  TnOpcoesUnidade opcoes_;
  std::vector<std::unique_ptr<TnMetaClasse>> classes_;
};

}  // namespace fw

// The unit's start-up and shut-down routines, as its package list declares
// them, over its TnUnidadeModulo.
#define FW_ROTINAS_UNIDADE(unidade)          \
  void Inicializar() { (unidade).Inicializar(); } \
  void Finalizar() { (unidade).Finalizar(); }
