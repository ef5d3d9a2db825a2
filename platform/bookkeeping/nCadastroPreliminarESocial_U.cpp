#include "nCadastroPreliminarESocial_U.h"

#include "nControleEventoS3000_U.h"
#include "nESocialCfg_U.h"
#include "nESocialTransacao_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nDigitoVerificador_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace bookkeeping {

using namespace fw;

namespace {

constexpr const char* kTextoCadastroPreliminar =
    "SELECT P.NOMEFUNC, P.DATANASC, D.DATAADM, D.MATRICULAESOCIAL, D.CODIGOFUNCCONTR, P.CODIGOTIPOCONTR, "
    "P.CATEGESOCIAL, P.DIACONTREXP, P.DIAPRORROGCONTREXP, P.CODIGOTIPOFATO, P.CODIGOCARGO, P.TIPOSALARIO, "
    "P.VALORSAL, D.CPFFUNC FROM ESOCIALDADOSS2190 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = D.CODIGOEMPRESA "
    "AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO JOIN FUNCCONTRATOPRE P ON P.CODIGOEMPRESA = "
    "D.CODIGOEMPRESA AND P.CODIGOFUNCCONTR = D.CODIGOFUNCCONTR AND P.CPFFUNC IN (:CPFFUNC, :CPFDIGITOS) "
    "WHERE D.CODIGOEMPRESA = :CODIGOEMPRESA AND D.CPFFUNC IN (:CPFFUNC, :CPFDIGITOS) AND T.EVENTO = 'S-2190' "
    "AND T.STATUS IN (:PROCESSADO, :ADVERTENCIA) AND P.INTEGRADOFUNCCONTRATO = '0' ";

constexpr const char* kTextoPreliminarLeiauteAntigo =
    "SELECT T.CODIGOESOCIALTRANSACAO FROM ESOCIALDADOSS2190 D JOIN ESOCIALTRANSACAO T ON T.CODIGOEMPRESA = "
    "D.CODIGOEMPRESA AND T.CODIGOESOCIALTRANSACAO = D.CODIGOESOCIALTRANSACAO WHERE D.CODIGOEMPRESA = "
    ":CODIGOEMPRESA AND D.CPFFUNC IN (:CPFFUNC, :CPFDIGITOS) AND T.EVENTO = 'S-2190' AND T.STATUS IN "
    "(:PROCESSADO, :ADVERTENCIA) AND T.VERSAOLEIAUTEESOCIAL > 0 AND T.VERSAOLEIAUTEESOCIAL < :SIMPLIFICADO";

constexpr int kCategoriaEmpregado = 101;
constexpr int kCategoriasSoSimplificado[] = {310, 311, 312, 313, 501};

TnParametros ParametrosCPFPreliminar(int empresa, const std::string& cpf) {
  return {{"CODIGOEMPRESA", empresa},
          {"CPFFUNC", cpf},
          {"CPFDIGITOS", SomenteDigitos(cpf)},
          {"PROCESSADO", kStatusProcessado},
          {"ADVERTENCIA", kStatusProcessadoAdvertencia}};
}

}  // namespace

TnSQLComParametros TnSQLeSocialS2190::PegarSqlCadastroPreliminar(int codigoEmpresa, const std::string& cpf,
                                                                const TnData& dataAdmSalva,
                                                                const std::string& matricula, int codigoFuncContr) {
  TnSQLComParametros r{kTextoCadastroPreliminar, ParametrosCPFPreliminar(codigoEmpresa, cpf)};
  if (codigoFuncContr > 0) {
    r.sql += "AND D.CODIGOFUNCCONTR = :CODIGOFUNCCONTR ";
    r.parametros.Adicionar("CODIGOFUNCCONTR", codigoFuncContr);
  }
  // The sending of this admission as it was saved first, then the latest.
  std::string ordem = "ORDER BY ";
  if (!dataAdmSalva.EhZero()) {
    ordem += "CASE WHEN D.DATAADM = :DATAADM THEN 0 ELSE 1 END, ";
    r.parametros.Adicionar("DATAADM", dataAdmSalva);
  }
  if (!matricula.empty()) {
    ordem += "CASE WHEN D.MATRICULAESOCIAL = :MATRICULA THEN 0 ELSE 1 END, ";
    r.parametros.Adicionar("MATRICULA", matricula);
  }
  r.sql += ordem + "T.CODIGOESOCIALTRANSACAO DESC";
  return r;
}

bool TneSocialUtil::PreliminarEnviadoLeiauteAntigo(int codigoEmpresa, const std::string& cpf) {
  TnParametros p = ParametrosCPFPreliminar(codigoEmpresa, cpf);
  p.Adicionar("SIMPLIFICADO", static_cast<int>(TneSocialVersaoLeiaute::nvlS01_00_00));
  return !ExecutarSQL(eSocialRuv().Conexao(), kTextoPreliminarLeiauteAntigo, p, 1)->IsEmpty();
}

int TneSocialUtil::PegarTipoContrTipoContrato(int codigoTipoContr) {
  const TnValor tipo = PegarValorCampo(eSocialRuv().Conexao(), "TIPOCONTRATO", "TIPOCONTR",
                                       "CODIGOTIPOCONTR = :CODIGOTIPOCONTR", {{"CODIGOTIPOCONTR", codigoTipoContr}});
  if (tipo.EhNulo()) return 0;
  try {
    return std::stoi(std::string(ApararEspacos(tipo.ComoString())));
  } catch (const std::exception&) {
    return 0;
  }
}

int TneSocialUtil::PegarCategeSocialTipoContrato(int codigoTipoContr) {
  const TnValor categoria = PegarValorCampo(eSocialRuv().Conexao(), "TIPOCONTRATO", "CATEGESOCIAL",
                                            "CODIGOTIPOCONTR = :CODIGOTIPOCONTR",
                                            {{"CODIGOTIPOCONTR", codigoTipoContr}});
  const int c = categoria.EhNulo() ? 0 : categoria.ComoInteger();
  return c > 0 ? c : kCategoriaEmpregado;
}

bool TneSocialUtil::CategoriaSoLeiauteSimplificado(int categESocial) {
  for (int c : kCategoriasSoSimplificado)
    if (c == categESocial) return true;
  return false;
}

int PrepararExclusaoPreliminarEnviado(TnESocial& esocial, int codigoEmpresa, const std::string& cpf,
                                      const std::string& matricula, int codigoFuncContr) {
  auto transacoes = TnRuveSocialGravarEventoS2190::PegarDataSetTransacaoS2190Processado(
      esocial.Conexao(), codigoEmpresa, cpf, matricula, codigoFuncContr);
  TnRuveSocialControleEventoS3000 s3000(esocial);
  int preparadas = 0;
  // One exclusion per transaction sent (each the list's current row in turn).
  for (transacoes->First(); !transacoes->Eof(); transacoes->Next()) {
    s3000.PrepararEventoS3000Manualmente(*transacoes);
    ++preparadas;
  }
  return preparadas;
}

bool NotificaLeiauteAntigo01_00_00(int categESocial, int codigoEmpresa) {
  return TneSocialUtil::CategoriaSoLeiauteSimplificado(categESocial) &&
         !TneSocialUtil::EhLeiauteSimplicado01_00_00(codigoEmpresa);
}

}  // namespace bookkeeping
