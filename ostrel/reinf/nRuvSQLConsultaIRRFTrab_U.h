#pragma once
// The statements of the IRRF conference's payroll side and of the stored
// eSocial S-5002 returns, and the two empty datasets the conference fills
// with the compared values. Each statement runs on every engine with the
// parameters of ParametrosConsultaIRRF (the company, the competence's month
// as :ANOMES = year * 100 + month and its first and last days, the
// bookkeeping); the person selection enters only as FilterInterval
// conditions (FiltrosPessoaIRRF), never as pasted text.
//
// Rows of PegarSQLReceitaPessoa: ESCRITURACAO, CODIGOEMPRESA, NOMEEMPRESA,
// INSCRFEDERAL, CODIGORECEITA (six digits, the payroll's receita mapped),
// CODIGO, NOME, CPF, TIPOPESSOA (0 worker, 1 third party), STATUS (the
// return transaction's status in words, "Não gerada" without one),
// CODIGOCPF, CODIGONATUREZARENDIMENTO.
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/sql/nParametrosSQL_U.h"
#include "platform/framework/values/nData_U.h"

namespace fw {
class TnClientDataSet;
}  // namespace fw

namespace ostrel {

// A CPF (or CNPJ) column as its digits alone, as the returns write it: the
// registries may keep it with its punctuation ("123.456.789-09").
std::string CPFSoDigitosIRRF(std::string_view coluna);

// The four person conditions of the beneficiary list, all from one interval
// text of codes ("1;3-5"): each "" for an empty or blank text.
struct TnFiltrosPessoaIRRF {
  std::string pessoa;    // " WHERE ..." on PESSOA.CODIGO, after the whole statement
  std::string local;     // " AND ..." on the location's CODIGOFUNCCONTR
  std::string contrato;  // " AND ..." on FC.CODIGOFUNCCONTR
  std::string terceiro;  // " AND ..." on TERC.CODIGOTERC
};
TnFiltrosPessoaIRRF FiltrosPessoaIRRF(std::string_view intervalo);

// The bound values every statement of the conference takes.
fw::TnParametros ParametrosConsultaIRRF(int codigoEmpresa, const fw::TnData& compet, int escrituracao = 1);

class iSQLConsultaIRRFTrab {
 public:
  virtual ~iSQLConsultaIRRFTrab() = default;
  virtual std::string PegarSQLReceitaPessoa(const TnFiltrosPessoaIRRF& filtros) const = 0;
  virtual std::string PegarSQLDadosCalculoEvento() const = 0;
  virtual std::string PegarSQLDadosTercPgtoServ() const = 0;
  virtual std::string PegarSQLDadosReciboFerias() const = 0;
  virtual std::string PegarSQLDadosRetorno5002() const = 0;
  virtual std::string PegarSQLDadosDedDepen5002() const = 0;
  virtual std::string PegarSQLDadosPlanoSaude5002() const = 0;
  // New, open and empty, owned by the caller.
  virtual std::unique_ptr<fw::TnClientDataSet> CriarCdsGruposValores() const = 0;
  virtual std::unique_ptr<fw::TnClientDataSet> CriarCdsSubGruposValores() const = 0;
};

class TnRuvSQLConsultaIRRFTrab : public iSQLConsultaIRRFTrab {
 public:
  static std::shared_ptr<iSQLConsultaIRRFTrab> New();

  std::string PegarSQLReceitaPessoa(const TnFiltrosPessoaIRRF& filtros) const override;
  std::string PegarSQLDadosCalculoEvento() const override;
  std::string PegarSQLDadosTercPgtoServ() const override;
  std::string PegarSQLDadosReciboFerias() const override;
  std::string PegarSQLDadosRetorno5002() const override;
  std::string PegarSQLDadosDedDepen5002() const override;
  std::string PegarSQLDadosPlanoSaude5002() const override;
  std::unique_ptr<fw::TnClientDataSet> CriarCdsGruposValores() const override;
  std::unique_ptr<fw::TnClientDataSet> CriarCdsSubGruposValores() const override;
};

}  // namespace ostrel
