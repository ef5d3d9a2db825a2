#include "nRuvRepositorioDownloadEsocial_U.h"

#include "platform/framework/sql/nUtilSQL_U.h"

namespace corvane {

using namespace fw;

namespace {

TnValor Empresa(int codigoEmpresa) { return TnValor(static_cast<std::int16_t>(codigoEmpresa)); }
TnValor Status(TnStatusDownloadXMLeSocial s) { return TnValor(ValorStatusDownload(s)); }

}  // namespace

void TnRuvRepositorioDownloadEsocial::IncluirPeriodo(std::int32_t codigo, int codigoEmpresa, TnData inicio,
                                                     TnData fim, TnStatusDownloadXMLeSocial status) {
  ExecutarSQLDireto(
      "INSERT INTO DOWNLOADXMLESOCIAL (CODIGO, CODIGOEMPRESA, STATUS, DATAINICIAL, DATAFINAL, IMPORTADO) "
      "VALUES (:CODIGO, :EMPRESA, :STATUS, :INICIO, :FIM, '0')",
      TnParametros{{"CODIGO", TnValor(codigo)},
                   {"EMPRESA", Empresa(codigoEmpresa)},
                   {"STATUS", Status(status)},
                   {"INICIO", TnValor(inicio)},
                   {"FIM", TnValor(fim)}});
}

void TnRuvRepositorioDownloadEsocial::RegistrarIntervencao(std::int32_t codigo, int codigoEmpresa,
                                                           const std::string& observacao, TnDataHora quando,
                                                           TnStatusDownloadXMLeSocial status) {
  ExecutarSQLDireto(
      "UPDATE DOWNLOADXMLESOCIAL SET OBSERVACAO = :OBS, DTHROBSERVACAO = :QUANDO, STATUS = :STATUS "
      "WHERE CODIGO = :CODIGO AND CODIGOEMPRESA = :EMPRESA",
      TnParametros{{"OBS", TnValor(observacao)},
                   {"QUANDO", TnValor(quando)},
                   {"STATUS", Status(status)},
                   {"CODIGO", TnValor(codigo)},
                   {"EMPRESA", Empresa(codigoEmpresa)}});
}

void TnRuvRepositorioDownloadEsocial::DefinirStatus(std::int32_t codigo, int codigoEmpresa,
                                                    TnStatusDownloadXMLeSocial status) {
  ExecutarSQLDireto("UPDATE DOWNLOADXMLESOCIAL SET STATUS = :STATUS WHERE CODIGO = :CODIGO AND CODIGOEMPRESA = :EMPRESA",
                    TnParametros{{"STATUS", Status(status)}, {"CODIGO", TnValor(codigo)}, {"EMPRESA", Empresa(codigoEmpresa)}});
}

void TnRuvRepositorioDownloadEsocial::PrepararReprocessamento(std::int32_t codigo, int codigoEmpresa) {
  ExecutarSQLDireto(
      "UPDATE DOWNLOADXMLESOCIAL SET CODIGOFILA = NULL, CODIGOPERIODO = NULL, IMPORTADO = '0' "
      "WHERE CODIGO = :CODIGO AND CODIGOEMPRESA = :EMPRESA",
      TnParametros{{"CODIGO", TnValor(codigo)}, {"EMPRESA", Empresa(codigoEmpresa)}});
}

void TnRuvRepositorioDownloadEsocial::RegistrarFila(std::int32_t codigo, int codigoEmpresa, std::int64_t codigoFila,
                                                    std::int64_t codigoPeriodo, TnStatusDownloadXMLeSocial status) {
  ExecutarSQLDireto(
      "UPDATE DOWNLOADXMLESOCIAL SET CODIGOFILA = :FILA, CODIGOPERIODO = :PERIODO, STATUS = :STATUS "
      "WHERE CODIGO = :CODIGO AND CODIGOEMPRESA = :EMPRESA",
      TnParametros{{"FILA", TnValor(static_cast<std::int32_t>(codigoFila))},
                   {"PERIODO", TnValor(static_cast<std::int32_t>(codigoPeriodo))},
                   {"STATUS", Status(status)},
                   {"CODIGO", TnValor(codigo)},
                   {"EMPRESA", Empresa(codigoEmpresa)}});
}

void TnRuvRepositorioDownloadEsocial::DefinirStatusDaFila(std::int64_t codigoFila, int codigoEmpresa,
                                                          TnStatusDownloadXMLeSocial status) {
  ExecutarSQLDireto("UPDATE DOWNLOADXMLESOCIAL SET STATUS = :STATUS WHERE CODIGOFILA = :FILA AND CODIGOEMPRESA = :EMPRESA",
                    TnParametros{{"STATUS", Status(status)},
                                 {"FILA", TnValor(static_cast<std::int32_t>(codigoFila))},
                                 {"EMPRESA", Empresa(codigoEmpresa)}});
}

void TnRuvRepositorioDownloadEsocial::AnotarFila(std::int64_t codigoFila, int codigoEmpresa,
                                                 const std::string& observacao) {
  ExecutarSQLDireto(
      "UPDATE DOWNLOADXMLESOCIAL SET OBSERVACAO = :OBS, DTHROBSERVACAO = :QUANDO "
      "WHERE CODIGOFILA = :FILA AND CODIGOEMPRESA = :EMPRESA",
      TnParametros{{"OBS", TnValor(observacao.substr(0, 480))},
                   {"QUANDO", TnValor(TnDataHora::Agora())},
                   {"FILA", TnValor(static_cast<std::int32_t>(codigoFila))},
                   {"EMPRESA", Empresa(codigoEmpresa)}});
}

void TnRuvRepositorioDownloadEsocial::RecusarArquivo(std::int32_t codigo, int codigoEmpresa,
                                                     const std::string& observacao) {
  RegistrarIntervencao(codigo, codigoEmpresa, observacao.substr(0, 480), TnDataHora::Agora(),
                       TnStatusDownloadXMLeSocial::sVerificar);
}

}  // namespace corvane
