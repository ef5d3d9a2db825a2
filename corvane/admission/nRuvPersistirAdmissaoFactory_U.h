#pragma once
// The factory the admission's driver runs the table writers through: for
// each table it is asked for, a fresh writer over the staged row, given the
// flag the writer before it left (the staged contract already exists), run
// once and released; the flag it leaves is handed to the next. A table
// without a writer is refused with its name.
#include <memory>

#include "nRuvInterfacesAdmissao_U.h"
#include "nRuvPersistirDadosAdmissaoEnum_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"

namespace corvane {

inline constexpr const char* kMsgTabelaNaoRegistradaAdmissao = "Tabela não registrada na persistência dos dados (";

class TPersistirAdmissaoFactory : public iPersistirDadosFactory {
 public:
  static std::unique_ptr<iPersistirDadosFactory> New() { return std::make_unique<TPersistirAdmissaoFactory>(); }

  bool CadastroEmEdicao() const override { return cadEmEdicao_; }
  iPersistirDadosFactory& SetarCDSAdmissao(fw::TnClientDataSet& cdsAdmissao) override;
  iPersistirDadosFactory& Persistir(TnPersistirDadosAdmissaoEn tabela) override;
  // The writer of that table over the staged row.
  std::unique_ptr<iPersistirDadosAdmissao> CriarPersistencia(TnPersistirDadosAdmissaoEn tabela);

 private:
  bool cadEmEdicao_ = false;
  fw::TnClientDataSet* cdsAdmissao_ = nullptr;
};

}  // namespace corvane
