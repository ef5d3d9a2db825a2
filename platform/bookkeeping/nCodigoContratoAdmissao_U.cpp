#include "nCodigoContratoAdmissao_U.h"

#include "nControleEventoS3000_U.h"
#include "nESocialTransacao_U.h"
#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/sql/nDMConexao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"

namespace bookkeeping::TneSocialUtil {

using namespace fw;

namespace {
// The preliminary records that still hold their code: not integrated.
constexpr const char* kPreliminarEmAberto =
    "CODIGOEMPRESA = :E AND (INTEGRADOFUNCCONTRATO IS NULL OR INTEGRADOFUNCCONTRATO <> '1')";
}  // namespace

bool ExisteCodigoFuncContr(int codigoEmpresa, int codigoFuncContr) {
  const TnParametros p{{"E", codigoEmpresa}, {"C", codigoFuncContr}};
  return PegarQtdRegistro("FUNCCONTRATO", "*", "CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C", p) > 0 ||
         PegarQtdRegistro("FUNCCONTRATOPRE", "*", std::string(kPreliminarEmAberto) + " AND CODIGOFUNCCONTR = :C", p) > 0;
}

int PegarProximoCodigoFuncContr(int codigoEmpresa) {
  const TnParametros p{{"E", codigoEmpresa}};
  const TnValor contratos = PegarValorCampo("FUNCCONTRATO", "MAX(CODIGOFUNCCONTR)", "CODIGOEMPRESA = :E", p);
  const TnValor preliminares = PegarValorCampo("FUNCCONTRATOPRE", "MAX(CODIGOFUNCCONTR)", kPreliminarEmAberto, p);
  const auto maior = [](const TnValor& v) { return v.EhNulo() ? 0 : v.ComoInteger(); };
  return std::max(maior(contratos), maior(preliminares)) + 1;
}

bool ExisteContratoPreComMesmoCPFFUNCeDataADM(int codigoEmpresa, std::string_view cpf, TnData dataAdm) {
  return PegarQtdRegistro("FUNCCONTRATOPRE", "*",
                          "CODIGOEMPRESA = :E AND CPFFUNC IN (:CPF, :DIGITOS, :FORMATADO) AND DATAADM = :ADM",
                          {{"E", codigoEmpresa},
                           {"CPF", std::string(cpf)},
                           {"DIGITOS", SomenteDigitos(cpf)},
                           {"FORMATADO", FormatarInscrFederal(tifCPF, SomenteDigitos(cpf))},
                           {"ADM", dataAdm}}) > 0;
}

namespace {
bool S2190EnviadoDoCPF(TnDMConexao& conexao, int codigoEmpresa, const std::string& cpf, const std::string& matricula,
                       int contrato) {
  if (!TnRuveSocialGravarEventoS2190::PegarDataSetTransacaoS2190Processado(conexao, codigoEmpresa, cpf, matricula,
                                                                            contrato)
           ->IsEmpty())
    return true;
  return !conexao
              .Abrir("SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALTRANSACAO T JOIN ESOCIALDADOSS2190 D ON "
                     "D.CODIGOEMPRESA = T.CODIGOEMPRESA AND D.CODIGOESOCIALTRANSACAO = T.CODIGOESOCIALTRANSACAO "
                     "WHERE T.CODIGOEMPRESA = :CODIGOEMPRESA AND T.EVENTO = 'S-2190' AND T.STATUS = :ENVIADA AND "
                     "D.CPFFUNC = :CPF AND D.MATRICULAESOCIAL = :MATRICULA AND D.CODIGOFUNCCONTR = :CONTRATO",
                     {{"CODIGOEMPRESA", codigoEmpresa},
                      {"ENVIADA", kStatusEnviada},
                      {"CPF", cpf},
                      {"MATRICULA", matricula},
                      {"CONTRATO", contrato}},
                     1)
              ->IsEmpty();
}
}  // namespace

// The record keeps the CPF in its mask, the event's data may keep its digits.
bool PegarTransacaoS2190Enviado(TnDMConexao& conexao, int codigoEmpresa, const std::string& cpf,
                                const std::string& matricula, int contrato) {
  if (S2190EnviadoDoCPF(conexao, codigoEmpresa, cpf, matricula, contrato)) return true;
  const std::string digitos = SomenteDigitos(cpf);
  return digitos != cpf && S2190EnviadoDoCPF(conexao, codigoEmpresa, digitos, matricula, contrato);
}

}  // namespace bookkeeping::TneSocialUtil
