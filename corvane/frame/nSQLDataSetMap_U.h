#pragma once
// The record-to-table mapper: bulk writers write many rows through one
// statement whose text the derived class gives per engine, filling a
// parameter object whose fields refer to the statement's parameters by name.
//
//   struct TnParCargo {                       // fields named like :PCODIGO ...
//     corvane::TnRefParam PCODIGO, PNOME;
//     static std::vector<corvane::TnCampoParam<TnParCargo>> Campos() {
//       return {{"PCODIGO", &TnParCargo::PCODIGO, fw::TnTipoCampo::Integer},
//               {"PNOME", &TnParCargo::PNOME}};
//     }
//   };
//   class TnSqlCargo : public corvane::TnSQLDataSetMap<TnParCargo> {
//     std::string GetSQLMerge() const override { ... }    // Firebird
//     std::string GetSQLPostgre() const override { ... }  // PostgreSQL
//     bool Validar(const TnParCargo& p) override { VerificarParametrosNulos({p.PCODIGO}); return true; }
//   };
//   map.Executar([&](TnParCargo& p) { p.PCODIGO->DefinirValor(1); p.PNOME->DefinirValor("x"); });
//
// Values are always bound. The connection prepares the statement on its
// first execution and keeps it prepared for the rest of the batch.
#include <cstdint>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "nPirlPilha_U.h"
#include "platform/framework/values/nTipoCampo_U.h"
#include "platform/framework/values/nValor_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace corvane {

class EnSQLDataSetMap : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

inline constexpr const char* kMsgParametrosNulos = "Estes parâmetros não podem ser nulos. [%s]";
inline constexpr const char* kMsgSemAutoNumeracao = "O método ConfigurarCampoAutoNumeracao não foi implementado";

// One named parameter of a statement: its value and, when set, its type
// (a typed null, or a value the engine must take as that type).
class TnParamSQL {
 public:
  explicit TnParamSQL(std::string nome) : nome_(std::move(nome)) {}

  const std::string& Nome() const { return nome_; }
  const fw::TnValor& Valor() const { return valor_; }
  bool EhNulo() const { return valor_.EhNulo(); }
  void DefinirValor(fw::TnValor valor) { valor_ = std::move(valor); }
  void Limpar() { valor_ = fw::TnValor(); }
  const std::optional<fw::TnTipoCampo>& Tipo() const { return tipo_; }
  void DefinirTipo(fw::TnTipoCampo tipo) { tipo_ = tipo; }

 private:
  std::string nome_;
  fw::TnValor valor_;
  std::optional<fw::TnTipoCampo> tipo_;
};

// A statement with named parameters (":NAME", any case) run on one
// connection; its parameters are made once from the text and keep their
// values between executions.
class TnComandoSQL {
 public:
  TnComandoSQL(fw::TnDMConexao& conexao, std::string texto);
  TnComandoSQL(const TnComandoSQL&) = delete;
  TnComandoSQL& operator=(const TnComandoSQL&) = delete;

  const std::string& Texto() const { return texto_; }
  // In order of first appearance in the text; their addresses never change.
  std::vector<TnParamSQL>& Params() { return params_; }
  const std::vector<TnParamSQL>& Params() const { return params_; }
  TnParamSQL* FindParam(std::string_view nome);
  // EnSQLDataSetMap when the statement has no such parameter.
  TnParamSQL& ParamByName(std::string_view nome);

  // Runs the statement with the parameters' values: rows affected. Database
  // errors pass unchanged (EnBancoDados).
  std::int64_t Executar();

 private:
  fw::TnDMConexao& conexao_;
  std::string texto_;
  std::vector<TnParamSQL> params_;
  std::int64_t linhas_ = 0;
};

// A parameter object's field: the statement parameter of the field's name,
// or unbound when the statement has none of that name.
class TnRefParam {
 public:
  bool Ligado() const { return param_ != nullptr; }
  // The field's name (set by the mapper, bound or not).
  const std::string& Nome() const { return nome_; }
  bool EhNulo() const { return !param_ || param_->EhNulo(); }
  // std::logic_error for an unbound field: the statement has no such parameter.
  TnParamSQL& operator*() const { return Param(); }
  TnParamSQL* operator->() const { return &Param(); }

  void Ligar(std::string nome, TnParamSQL* param) {
    nome_ = std::move(nome);
    param_ = param;
  }

 private:
  TnParamSQL& Param() const;

  std::string nome_;
  TnParamSQL* param_ = nullptr;
};

// One field of a parameter class P: its name, its member and the type its
// parameter takes (none: the value's own).
template <class P>
struct TnCampoParam {
  const char* nome;
  TnRefParam P::*campo;
  std::optional<fw::TnTipoCampo> tipo = std::nullopt;
};

// A parameter class lists its fields (C++ has no reflection).
template <class P>
concept TnParametrosMapeaveis = std::is_default_constructible_v<P> && requires {
  { P::Campos() } -> std::convertible_to<std::vector<TnCampoParam<P>>>;
};

// Binds a parameter object's fields to a statement's parameters by name,
// without regard to case; a field without its parameter stays unbound.
class TnSQLDataSetParamMapper {
 public:
  template <TnParametrosMapeaveis P>
  void MapearParams(P& objeto, TnComandoSQL& comando) const {
    for (const TnCampoParam<P>& c : P::Campos()) {
      TnParamSQL* param = comando.FindParam(c.nome);
      if (param && c.tipo) param->DefinirTipo(*c.tipo);
      (objeto.*c.campo).Ligar(c.nome, param);
    }
  }
};
inline TnSQLDataSetParamMapper SQLDataSetParamMapper() { return {}; }

// The host switch of the new XML import (the central download rather than
// the download periods): on with the installation's TAVIREL_NOVA_IMPORTACAO_XML
// ("1", "S", "sim", "true") or the global NovaImportacaoXML ("1", "S", "True").
bool GetNovaImportacaoXML();

// What the mapper does that does not depend on the parameter class.
class TnSQLDataSetMapBase {
 public:
  virtual ~TnSQLDataSetMapBase();
  TnSQLDataSetMapBase(const TnSQLDataSetMapBase&) = delete;
  TnSQLDataSetMapBase& operator=(const TnSQLDataSetMapBase&) = delete;

  // Marks an edit of an existing key: the next execution writes that key.
  // EnSQLDataSetMap when the class has no auto-numbering parameter.
  void Editar(std::int64_t codigo);
  // Fills the pool of reserved codes for new keys.
  void ReservarCodigos(const std::vector<std::int64_t>& codigos) { FProximoCodigo.Preencher(codigos); }
  // Sets the parameter's type and makes it null.
  static void Nulo(TnParamSQL& param, fw::TnTipoCampo tipo);
  // The table the eSocial download writes to: IMPXMLCENTRALDOWNLOAD when the
  // host option NovaImportacaoXML is on, else DOWNLOADXMLESOCIAL.
  static std::string PegarNomeTabela();
  // For Validar: EnSQLDataSetMap naming, each after a CR, every null (or
  // unbound) parameter of the list; nothing when none is.
  static void VerificarParametrosNulos(std::initializer_list<TnRefParam> params);
  static void VerificarParametrosNulos(const std::vector<const TnParamSQL*>& params);

  // The statement, prepared on first use.
  TnComandoSQL& SQLDataSet();
  bool Editando() const { return FEditando; }
  std::int64_t CodigoEditando() const { return FCodigoEditando; }
  const TnPirlPilha<std::int64_t>& ProximoCodigo() const { return FProximoCodigo; }

 protected:
  explicit TnSQLDataSetMapBase(fw::TnDMConexao& conexao);
  TnSQLDataSetMapBase();  // on the current user context's connection

  // The next reserved code, or 0 when none is left. EnPirlPilha when the
  // pool was never filled.
  virtual std::int64_t PegarCodigoReservado();
  // The parameter that receives auto-numbered keys; none in the base.
  virtual TnParamSQL* ConfigurarCampoAutoNumeracao() { return nullptr; }
  // The statement for Firebird (and every engine but PostgreSQL).
  virtual std::string GetSQLMerge() const = 0;
  // The statement for PostgreSQL.
  virtual std::string GetSQLPostgre() const = 0;
  // Puts the edited key, or a reserved code when the key is null, into the
  // auto-numbering parameter.
  virtual void AtribuirChave();

  // Runs one row: the key, the caller's filling and the check (preencher
  // answers Validar), then the statement. Rows affected, or -1 when refused.
  std::int64_t ExecutarLinha(const std::function<bool()>& preencherEValidar);

 private:
  // Binds the parameter object to the prepared statement.
  virtual void MapearParametros(TnComandoSQL& comando) = 0;
  void Preparar();

  fw::TnDMConexao& conexao_;
  std::unique_ptr<TnComandoSQL> FSQLDataSet;
  TnPirlPilha<std::int64_t> FProximoCodigo;
  TnParamSQL* campoAutoNumeracao_ = nullptr;
  std::int64_t FCodigoEditando = 0;  // -1 after each successful execution
  bool FEditando = false;
};

template <TnParametrosMapeaveis P>
class TnSQLDataSetMap : public TnSQLDataSetMapBase {
 public:
  using TnProcParams = std::function<void(P&)>;

  // Rows affected, or -1 when Validar refused the row (nothing executed).
  // Values other than the key stay in the parameter object for the next row.
  std::int64_t Executar(const TnProcParams& proc) {
    return ExecutarLinha([&] {
      proc(*FMapParams);
      return Validar(*FMapParams);
    });
  }

  // The parameter object, bound to the statement.
  P& MapParams() {
    SQLDataSet();
    return *FMapParams;
  }

 protected:
  using TnSQLDataSetMapBase::TnSQLDataSetMapBase;
  TnSQLDataSetMap() = default;

  virtual bool Validar(const P& /*params*/) { return true; }

 private:
  void MapearParametros(TnComandoSQL& comando) override { SQLDataSetParamMapper().MapearParams(*FMapParams, comando); }

  std::unique_ptr<P> FMapParams = std::make_unique<P>();
};

}  // namespace corvane
