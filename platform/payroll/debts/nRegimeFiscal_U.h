#pragma once
// The company's tax regime as the fiscal module keeps it (CFGEMPRESAFIS):
// the form of taxation on profit (real or presumed) and the option for the
// EFD Contribuições, each in force from the date of its option (no date: in
// force always). And whether an assessment of the fiscal module is already
// done for a period (PERIODOAPURADOFIS).
#include <optional>

#include "platform/framework/values/nData_U.h"

namespace fw {
class TnDMConexao;
}  // namespace fw

namespace payroll {

// CFGEMPRESAFIS.FORMATRIBUTACAO
inline constexpr int kTributacaoOutra = 0;
inline constexpr int kTributacaoLucroReal = 1;
inline constexpr int kTributacaoLucroPresumido = 2;

// Whether the company is taxed on one form of profit in a period: the form
// of its configuration, opted for on or before the period's last day.
class TnUtilFormaTributacao {
 public:
  TnUtilFormaTributacao(fw::TnDMConexao& conexao, int forma) : conexao_(conexao), forma_(forma) {}

  void SetCodigoEmpresa(int codigoEmpresa) { codigoEmpresa_ = codigoEmpresa; }
  void SetDataInicial(fw::TnData data) { dataInicial_ = data; }
  void SetDataFinal(fw::TnData data) { dataFinal_ = data; }
  // Reads the company's form and the date of its option; false without a
  // configuration.
  bool ProcurarDataOpcao();
  // The date of the option read (none: in force always).
  std::optional<fw::TnData> DataOpcao() const { return dataOpcao_; }

 protected:
  bool Apura() const;

 private:
  fw::TnDMConexao& conexao_;
  int forma_;
  int codigoEmpresa_ = 0;
  fw::TnData dataInicial_, dataFinal_;
  bool lida_ = false;
  int formaLida_ = kTributacaoOutra;
  std::optional<fw::TnData> dataOpcao_;
};

class TnUtilLucroPresumido : public TnUtilFormaTributacao {
 public:
  explicit TnUtilLucroPresumido(fw::TnDMConexao& conexao) : TnUtilFormaTributacao(conexao, kTributacaoLucroPresumido) {}
  bool ApuraLucroPresumido() const { return Apura(); }
};

class TnUtilLucroReal : public TnUtilFormaTributacao {
 public:
  explicit TnUtilLucroReal(fw::TnDMConexao& conexao) : TnUtilFormaTributacao(conexao, kTributacaoLucroReal) {}
  bool ApuraLucroReal() const { return Apura(); }
};

// Whether the company opted for the EFD Contribuições on or before a date.
class TnUtilOpcaoEFD {
 public:
  explicit TnUtilOpcaoEFD(fw::TnDMConexao& conexao) : conexao_(conexao) {}
  void SetCodigoEmpresa(int codigoEmpresa) { codigoEmpresa_ = codigoEmpresa; }
  void SetData(fw::TnData data) { data_ = data; }
  bool GetEhOptanteEFD() const;

 private:
  fw::TnDMConexao& conexao_;
  int codigoEmpresa_ = 0;
  fw::TnData data_;
};

// Whether the fiscal module's assessment of that kind (TIPOIMPOSTO) is done
// for the company's establishment in the month of `data`.
bool ExisteApuracaoPeriodo(fw::TnDMConexao& conexao, int codigoEmpresa, int codigoEstab, int tipoImposto, fw::TnData data);

}  // namespace payroll
