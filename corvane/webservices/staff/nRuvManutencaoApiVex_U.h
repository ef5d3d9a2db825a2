#pragma once
// The tracking writers of the staff platform: ADMISSAOINTEGRACAOVEX and
// AFASTAMENTOINTEGRACAOVEX (schema/staff.tbl), one row per record the
// platform knows under its code. Each operation runs in transaction 1 of
// the context's connection, its values bound; on a failure the transaction
// is rolled back and the error raised again. The updates address every row
// of the platform code. Admissions and leaves take the send time from the
// same host clock.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

class IManutencaoApiVex {
 public:
  virtual ~IManutencaoApiVex() = default;
  virtual IManutencaoApiVex& SetCodigoVex(std::int32_t codigo) = 0;
  // A new row: the properties, the code, the send time and ATIVO 1.
  virtual void Incluir() = 0;
  // The code's rows: a fresh send time and ATIVO 1.
  virtual void Ativar() = 0;
  virtual void Inativar() = 0;
  // The code's rows pending again (no send time).
  virtual void LimparDataEnvio() = 0;
};

class TnRuvManutencaoApiVex : public IManutencaoApiVex {
 public:
  IManutencaoApiVex& SetCodigoVex(std::int32_t codigo) override {
    FCodigoVex = codigo;
    return *this;
  }
  void Ativar() override;
  void Inativar() override;
  void LimparDataEnvio() override;

  std::int32_t CodigoVex() const { return FCodigoVex; }
  std::int32_t CodigoEmpresa = 0;
  std::int32_t CodigoEstab = 0;
  std::int32_t CodigoFuncContr = 0;
  fw::TnData DataAdmissao;
  std::string CpfFuncionario;

 protected:
  explicit TnRuvManutencaoApiVex(const char* tabela) : tabela_(tabela) {}
  void ExecutarNaTransacao(const std::string& sql, const fw::TnParametros& valores);
  // The values of a new row but the leave's own (the send time now).
  fw::TnParametros ValoresNovaLinha() const;
  const char* tabela_;
  std::int32_t FCodigoVex = 0;
};

class TnRuvManutencaoAdmissaoApiVex : public TnRuvManutencaoApiVex {
 public:
  TnRuvManutencaoAdmissaoApiVex() : TnRuvManutencaoApiVex("ADMISSAOINTEGRACAOVEX") {}
  static std::unique_ptr<TnRuvManutencaoAdmissaoApiVex> New() {
    return std::make_unique<TnRuvManutencaoAdmissaoApiVex>();
  }
  void Incluir() override;
};

class TnRuvManutencaoAfastamentoApiVex : public TnRuvManutencaoApiVex {
 public:
  TnRuvManutencaoAfastamentoApiVex() : TnRuvManutencaoApiVex("AFASTAMENTOINTEGRACAOVEX") {}
  static std::unique_ptr<TnRuvManutencaoAfastamentoApiVex> New() {
    return std::make_unique<TnRuvManutencaoAfastamentoApiVex>();
  }
  void Incluir() override;

  fw::TnData DataAfastamento;
  std::int32_t Seq = 0;
};

}  // namespace corvane
