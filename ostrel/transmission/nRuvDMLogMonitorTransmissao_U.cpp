#include "nRuvDMLogMonitorTransmissao_U.h"

#include "ostrel/package/nCategoriasMenuOstrel_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"

namespace ostrel {

using namespace fw;

// ---------------------------------------------------------------- class facts

namespace {

// Internal screens: beside the payroll or the fiscal module, no rights.
constexpr TnFatosClasse Interno(std::string_view caption, int ordem, std::string_view tabela, std::string_view sql,
                                int tipo) {
  return {.categoria = menu::kInterno,
          .caption = caption,
          .ordem = ordem,
          .direito = TnDireitoClasse::NaoControlado,
          .modulo = 0,
          .disponivel = menu::NaFolhaOuFiscal,
          .tipoObjeto = tipo,
          .tabela = tabela,
          .sql = sql};
}

constexpr const char* kSqlLog =
    "Select t_t.CODIGOEMPRESA,t_t.ESCRITURACAO,t_t.CODIGOUTILITARIO,t_t.STATUS,t_t.DATAHORA,t_t.MENSAGEM from "
    "LOGMONITORTRANSMISSAOEVENTO t_t ORDER BY T_T.CODIGOEMPRESA,T_T.ESCRITURACAO,T_T.CODIGOUTILITARIO";
constexpr const char* kSqlUtilitario =
    "Select t_t.TEMPOESPERA,t_t.NOMEUTILITARIO,t_t.CODIGOUTILITARIO from UTILITARIOTRANSMISSAOEVENTO t_t ORDER BY "
    "T_T.CODIGOUTILITARIO";
constexpr const char* kSqlLogDet =
    "Select t_t.CODIGOEMPRESA,t_t.ESCRITURACAO,t_t.CODIGOUTILITARIO,t_t.SEQ,t_t.DATAHORA,t_t.MENSAGEM from "
    "LOGMONITORTRANSMISSAOEVEDET t_t ORDER BY T_T.CODIGOEMPRESA,T_T.ESCRITURACAO,T_T.CODIGOUTILITARIO,T_T.SEQ";

constexpr TnFatosClasse kFatosLog = Interno("Cadastro Log Monitor Transmissão Eventos", 2,
                                            "LOGMONITORTRANSMISSAOEVENTO", kSqlLog, kTipoClasseCadastro);
constexpr TnFatosClasse kFatosConsultaLog = Interno("Consulta Log Monitor Transmissão Eventos", 3,
                                                    "LOGMONITORTRANSMISSAOEVENTO", kSqlLog, kTipoClasseConsulta);
constexpr TnFatosClasse kFatosUtilitario = Interno("Cadastro Utilitário Transmissão Evento", 0,
                                                   "UTILITARIOTRANSMISSAOEVENTO", kSqlUtilitario, kTipoClasseCadastro);
constexpr TnFatosClasse kFatosConsultaUtilitario = Interno(
    "Consulta Utilitário Transmissão Evento", 1, "UTILITARIOTRANSMISSAOEVENTO", kSqlUtilitario, kTipoClasseConsulta);
constexpr TnFatosClasse kFatosLogDet = Interno("Cadastro Log Detalhado Monitor Tranmissão Eventos", 2,
                                               "LOGMONITORTRANSMISSAOEVEDET", kSqlLogDet, kTipoClasseCadastro);
constexpr TnFatosClasse kFatosConsultaLogDet = Interno("Consulta Log Detalhado Monitor Transmissão Eventos", 3,
                                                       "LOGMONITORTRANSMISSAOEVEDET", kSqlLogDet, kTipoClasseConsulta);

}  // namespace

}  // namespace ostrel

namespace nRuvDMLogMonitorTransmissao_U {
namespace {
const fw::TnUnidadeModulo kUnidade(
    {}, fw::Classe<ostrel::TnRuvDMLogMonitorTransmissaoEvento>(ostrel::kFatosLog),
    fw::Classe<ostrel::TnRuvDCLogMonitorTransmissaoEvento>(ostrel::kFatosConsultaLog),
    fw::Classe<ostrel::TnRuvDMUtilitarioTransmissaoEvento>(ostrel::kFatosUtilitario),
    fw::Classe<ostrel::TnRuvDCUtilitarioTransmissaoEvento>(ostrel::kFatosConsultaUtilitario),
    fw::Classe<ostrel::TnRuvDMLogMonitorTransmissaoEveDet>(ostrel::kFatosLogDet),
    fw::Classe<ostrel::TnRuvDCLogMonitorTransmissaoEveDet>(ostrel::kFatosConsultaLogDet));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLogMonitorTransmissao_U
