#pragma once
// The eSocial return tables (ESOCIALEVENTORETORNO, the per-return headers
// ESOCIALEVENTORETORNOnnnn and the group tables ESOCIALRETnnnn...): one data
// module per table, and a lookup twin for some, that show the rows the return
// processing (platform/bookkeeping/nControleEventoRetorno_U.h) wrote. The
// modules hold no rule of their own: each class is one row of facts (its
// name, table, statement columns and order, declared key, title, counterpart
// and action) and one generic class per kind, registered under every name.
// The columns' kinds, flags, hints and lookups are the tables' entries
// (schema/returns*.tbl).
#include <span>
#include <string>
#include <string_view>

#include "platform/framework/dictionary/nEntradaDicionario_U.h"
#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nFatosClasse_U.h"

namespace corvane {

// One return module: editing module or lookup twin of one table.
struct TnModuloRetornoESocial {
  std::string_view nome;     // the registered name, case as given
  std::string_view tabela;
  std::string_view colunas;  // the statement's columns in order, ", "-joined
  std::string_view ordem;    // the ORDER BY columns, ", "-joined; empty: the database's order
  std::string_view chave;    // the declared key, ";"-joined; empty: the table's
  std::string_view titulo;   // the dataset's title; empty: none
  std::string_view par;      // the counterpart its form names (CadCons); empty: none
  bool gradeConsulta = false;  // shown in the lookup grid (ntfConGrid), changes not logged
  std::string_view campoCategoria = {};  // a column offered as the eSocial worker categories; empty: none
  fw::TnFatosClasse fatos;
  bool gradeCadastro = false;  // shown in the plain editing grid (ntfCadGrid)
  bool ordemDaChave = false;   // the rows ordered by the declared key, column by column
  std::string_view verificaSelecao = {};  // the selection it needs filled ("CodigoEmpresa"); empty: none
};

// Every return module: the common header and the modules of every return kind.
std::span<const TnModuloRetornoESocial> ModulosRetornoESocial();
// The module a class name (any case) names; nullptr when none.
const TnModuloRetornoESocial* ModuloRetornoDaClasse(std::string_view classe);
// "SELECT t_t.A, t_t.B FROM TABELA t_t [ORDER BY t_t.A, ...]".
std::string SelecaoRetorno(const TnModuloRetornoESocial& modulo);
// The ORDER BY columns, ", "-joined: the order's, or the key's; empty: none.
std::string OrdemRetorno(const TnModuloRetornoESocial& modulo);

// The eSocial worker categories (table 01) a payment statement names, each
// as its code and name, and 0 as "Selecione a categoria do eSocial".
fw::TnNomesValores CategoriasTrabalhadorESocial();

// The editing module of every return table.
class TnRuvDMeSocialRetorno : public fw::TnDMClientDataSet {
 public:
  void DataModuleCreate() override;
  std::string TextoSQL() const override;
  std::string ChavePrimaria() const override;
  std::string PegarVerificaSelecao() const override;
  void ConfigurarCampo(fw::TnField* campo) override;
  const TnModuloRetornoESocial& Modulo() const;
};

// The lookup twin of every return table: the same statement and key, read only.
class TnRuvDCeSocialRetorno : public fw::TnDMConsulta {
 public:
  void DataModuleCreate() override;
  std::string TextoSQL() const override;
  std::string ChavePrimaria() const override;
  const TnModuloRetornoESocial& Modulo() const;
};

}  // namespace corvane

namespace nRuvDMeSocialRetorno_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMeSocialRetorno_U
