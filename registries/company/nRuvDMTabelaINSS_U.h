#pragma once
// INSS tables: one per contributor category; their periods and brackets
// hang below them and go with them when a table is deleted.
#include <string>

#include "nRuvDMFaixaBase_U.h"

namespace fw {

inline constexpr const char* kMsgExcluirTabelaINSS =
    "Tabela de INSS Atenção, todos os dados desta Tabela de INSS serão \"Excluídos\"!";
inline constexpr const char* kMsgCodigoTabINSSInvalido = "Código tabela INSS inválido!";

class TnRuvDMTabelaINSS : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "TABELAINSS"; }
  std::string ChavePrimaria() const override { return "CODIGOTABINSS"; }
  std::string TextoSQL() const override;
  void DataModuleCreate() override;
  void ConfigurarCampo(TnField* campo) override;
  void ConfigurarAutoValor(TnField* campo) override;

 private:
  void ConfirmarExclusao();
};

class TnRuvDCTabelaINSS : public TnDMClientDataSet {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string TabelaPrincipal() const override { return "TABELAINSS"; }
  std::string ChavePrimaria() const override { return "CODIGOTABINSS"; }
  std::string TextoSQL() const override;
  int PegarTipoObjeto() const override { return 2; }
  void DataModuleCreate() override;
};

// Deletes what hangs below an INSS table (its periods and their brackets),
// or below one of its periods when dataInicial is given.
void ExcluirDependentesTabelaINSS(const TnValor& codigoTabINSS, const TnValor& dataInicial = {});

}  // namespace fw

namespace nRuvDMTabelaINSS_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMTabelaINSS_U
