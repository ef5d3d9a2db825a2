#include "nRegimeFiscal_U.h"

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"

namespace payroll {

using namespace fw;

bool TnUtilFormaTributacao::ProcurarDataOpcao() {
  auto cfg = ExecutarSQL(conexao_,
                         "SELECT FORMATRIBUTACAO, DATAOPCAOTRIBUTACAO FROM CFGEMPRESAFIS WHERE CODIGOEMPRESA = :E",
                         {{"E", codigoEmpresa_}});
  lida_ = !cfg->IsEmpty();
  formaLida_ = lida_ && !cfg->FieldByName("FORMATRIBUTACAO").EhNulo() ? cfg->FieldByName("FORMATRIBUTACAO").ComoInteger()
                                                                        : kTributacaoOutra;
  dataOpcao_.reset();
  if (lida_ && !cfg->FieldByName("DATAOPCAOTRIBUTACAO").EhNulo())
    dataOpcao_ = cfg->FieldByName("DATAOPCAOTRIBUTACAO").ComoData();
  return lida_;
}

bool TnUtilFormaTributacao::Apura() const {
  if (!lida_ || formaLida_ != forma_) return false;
  const TnData fim = dataFinal_.EhZero() ? dataInicial_ : dataFinal_;
  return !dataOpcao_ || fim.EhZero() || *dataOpcao_ <= fim;
}

bool TnUtilOpcaoEFD::GetEhOptanteEFD() const {
  auto cfg = ExecutarSQL(conexao_,
                         "SELECT OPTANTEEFDCONTRIB, DATAOPCAOEFDCONTRIB FROM CFGEMPRESAFIS WHERE CODIGOEMPRESA = :E",
                         {{"E", codigoEmpresa_}});
  if (cfg->IsEmpty() || cfg->FieldByName("OPTANTEEFDCONTRIB").ComoString() != "1") return false;
  return cfg->FieldByName("DATAOPCAOEFDCONTRIB").EhNulo() || data_.EhZero() ||
         cfg->FieldByName("DATAOPCAOEFDCONTRIB").ComoData() <= data_;
}

bool ExisteApuracaoPeriodo(TnDMConexao& conexao, int codigoEmpresa, int codigoEstab, int tipoImposto, TnData data) {
  return PegarTemRegistro(conexao, "PERIODOAPURADOFIS", "CODIGOEMPRESA",
                          "CODIGOEMPRESA = :E AND CODIGOESTAB = :S AND TIPOIMPOSTO = :T AND DATAINICIAL BETWEEN :DI AND :DF",
                          {{"E", codigoEmpresa},
                           {"S", codigoEstab},
                           {"T", tipoImposto},
                           {"DI", data.InicioDoMes()},
                           {"DF", data.FimDoMes()}});
}

}  // namespace payroll
