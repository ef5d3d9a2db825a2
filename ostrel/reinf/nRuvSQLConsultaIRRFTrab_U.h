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

// The month of a date column as year * 100 + month, compared with :ANOMES.
std::string AnoMesIRRFTrab(std::string_view coluna);

// A return (the alias of its ESOCIALEVENTORETORNO5002 row) counts while its
// own transaction was processed (8, or 15 with warnings) and no live
// transaction of the company rectifies it (one not replaced, deleted or
// deleted before processing: 2, 5, 9, 13 are dead).
std::string RetornoValidoIRRFTrab(std::string_view s5002);

// The payroll's tax codes (code and variation) of each eSocial receita;
// every other code stays as it is.
struct TnReceitaFolhaIRRF {
  const char* folha[4];
  const char* receita;
};
inline constexpr TnReceitaFolhaIRRF kReceitasFolhaIRRF[] = {
    {{"56161", "56162", "5612", "5613"}, "056107"},
    {{"56164"}, "056108"},
    {{"5619"}, "056109"},
    {{"56110"}, "056110"},
    {{"56111"}, "056111"},
    {{"56112"}, "056112"},
    {{"56113"}, "056113"},
    {{"58861", "58862", "5882", "5883"}, "058806"},
    {{"6101"}, "061001"},
    {{"35331"}, "353301"},
    {{"356261", "356251", "35621"}, "356201"},
};
// The receita of a payroll code, and the same as a CASE over a text column.
std::string ReceitaESocialIRRF(std::string_view codigoFolha);
std::string CaseReceitaIRRF(std::string_view coluna);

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
