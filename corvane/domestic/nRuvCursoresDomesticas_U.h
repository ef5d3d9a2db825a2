#pragma once
// The read side of the domestic payroll: the cursors (fw::TnCursorMap,
// platform/framework/datasets/nCursorMap_U.h) over the staged pay items
// (PREEXECESOCIALDOM), the control rows (EXECESOCIALDOM), the status
// counters, the employer's portal login and the workers of an execution;
// each only builds its statement and values, on the host connection. A
// filter text is a condition in SQL the calling screen builds from codes of
// the rows it holds; one of blanks reads every row.
//
//   for (TMapControleDomesticas& l : *TnRuvCursorControleDomesticas::New("STATUS = 1")) ...
//   TModelLogin login = TnRuvCursorTrabalhadorDomesticaLogin(empresa).GetLogin();
//
// The portal password is held in memory only: never logged, shown or kept.
#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "platform/framework/datasets/nCursorMap_U.h"
#include "platform/framework/datasets/nMapaCampos_U.h"
#include "platform/framework/values/nData_U.h"

namespace corvane {

// ---------------------------------------------------------------- records

// One selected control row, as the queue's request carries it.
struct TTrabalhadorDomesticaSelecionado {
  int FCodigoFuncContr = 0;
  fw::TnDataHora FCompetencia;
  std::string FEventoESocial;
  std::string FTipoApuracao;
  int FCodExecEsocialDom = 0;
};

// The employer's portal login: by certificate (its inscription) or by CPF
// and password. The member names are those of the queue's login object.
struct TModelLogin {
  std::string inscricaoFederalCertificado;
  std::string inscricaoFederal;
  std::string senha;
};

// ---------------------------------------------------------------- maps

struct TMapCursorDadosFuncionariosDomesticas {
  fw::TnField* NOMEFUNC = nullptr;
  fw::TnField* DATAPGTOFOLHA = nullptr;
  fw::TnField* VALOREVENTO = nullptr;
  fw::TnField* CODIGOEVENTOESOCIALDOMESTMEI = nullptr;
  fw::TnField* TIPOEVENTO = nullptr;
  fw::TnField* COMPET = nullptr;
  fw::TnField* CODIGOFUNCCONTR = nullptr;
  fw::TnField* CODIGOEVENTO = nullptr;  // the pay item, named when it has no rubric
  static auto Campos() {
    using M = TMapCursorDadosFuncionariosDomesticas;
    return std::array{FW_CAMPO_MAPEADO(M, NOMEFUNC),    FW_CAMPO_MAPEADO(M, DATAPGTOFOLHA),
                      FW_CAMPO_MAPEADO(M, VALOREVENTO), FW_CAMPO_MAPEADO(M, CODIGOEVENTOESOCIALDOMESTMEI),
                      FW_CAMPO_MAPEADO(M, TIPOEVENTO),  FW_CAMPO_MAPEADO(M, COMPET),
                      FW_CAMPO_MAPEADO(M, CODIGOFUNCCONTR), FW_CAMPO_MAPEADO(M, CODIGOEVENTO)};
  }
};

struct TMapTrabalhadorDomesticaSelecionado {
  fw::TnField* CODIGOFUNCCONTR = nullptr;
  fw::TnField* COMPETENCIA = nullptr;
  fw::TnField* TIPOAPURACAO = nullptr;
  fw::TnField* EVENTOESOCIAL = nullptr;
  fw::TnField* CODEXECESOCIALDOM = nullptr;
  static auto Campos() {
    using M = TMapTrabalhadorDomesticaSelecionado;
    return std::array{FW_CAMPO_MAPEADO(M, CODIGOFUNCCONTR), FW_CAMPO_MAPEADO(M, COMPETENCIA),
                      FW_CAMPO_MAPEADO(M, TIPOAPURACAO), FW_CAMPO_MAPEADO(M, EVENTOESOCIAL),
                      FW_CAMPO_MAPEADO(M, CODEXECESOCIALDOM)};
  }
  // The row as the queue's request keeps it.
  TTrabalhadorDomesticaSelecionado Registro() const;
};

// The status cards' map (named apart from the download control's cards).
struct TMapCardsDomesticas {
  fw::TnField* STATUS = nullptr;
  fw::TnField* QTD = nullptr;
  static auto Campos() {
    return std::array{FW_CAMPO_MAPEADO(TMapCardsDomesticas, STATUS), FW_CAMPO_MAPEADO(TMapCardsDomesticas, QTD)};
  }
};

// TIPOENVIOVANTA and TIPOAPURACAO are returned neither by the control
// statement nor by the control screen's dataset: unbound, never read.
// CODIGOAPI is the queue's code the status query asks for.
struct TMapControleDomesticas {
  fw::TnField* CODEXECESOCIALDOM = nullptr;
  fw::TnField* CODIGOEMPRESA = nullptr;
  fw::TnField* NOMEEMPRESA = nullptr;
  fw::TnField* EVENTOESOCIAL = nullptr;
  fw::TnField* STATUS = nullptr;
  fw::TnField* COMPETENCIA = nullptr;
  fw::TnField* DTHROBSERVACAO = nullptr;
  fw::TnField* TIPOENVIOVANTA = nullptr;
  fw::TnField* TIPOAPURACAO = nullptr;
  fw::TnField* CODIGOAPI = nullptr;
  static auto Campos() {
    using M = TMapControleDomesticas;
    return std::array{FW_CAMPO_MAPEADO(M, CODEXECESOCIALDOM), FW_CAMPO_MAPEADO(M, CODIGOEMPRESA),
                      FW_CAMPO_MAPEADO(M, NOMEEMPRESA),       FW_CAMPO_MAPEADO(M, EVENTOESOCIAL),
                      FW_CAMPO_MAPEADO(M, STATUS),            FW_CAMPO_MAPEADO(M, COMPETENCIA),
                      FW_CAMPO_MAPEADO(M, DTHROBSERVACAO),    FW_CAMPO_MAPEADO(M, TIPOENVIOVANTA),
                      FW_CAMPO_MAPEADO(M, TIPOAPURACAO),      FW_CAMPO_MAPEADO(M, CODIGOAPI)};
  }
};

// TIPOVINCULO is not returned by the login statement: unbound, never read.
struct TMapTrabalhadorDomesticaLogin {
  fw::TnField* CPF = nullptr;
  fw::TnField* SENHAEGOV = nullptr;
  fw::TnField* USACERTIFDIGITAL = nullptr;
  fw::TnField* USAPROCURACAO = nullptr;
  fw::TnField* CODIGOEMPRESA = nullptr;
  fw::TnField* TIPOVINCULO = nullptr;
  fw::TnField* INSCRICAOFEDERALCERTIFICADO = nullptr;
  static auto Campos() {
    using M = TMapTrabalhadorDomesticaLogin;
    return std::array{FW_CAMPO_MAPEADO(M, CPF),           FW_CAMPO_MAPEADO(M, SENHAEGOV),
                      FW_CAMPO_MAPEADO(M, USACERTIFDIGITAL), FW_CAMPO_MAPEADO(M, USAPROCURACAO),
                      FW_CAMPO_MAPEADO(M, CODIGOEMPRESA), FW_CAMPO_MAPEADO(M, TIPOVINCULO),
                      FW_CAMPO_MAPEADO(M, INSCRICAOFEDERALCERTIFICADO)};
  }
};

struct TMapCursorListaFuncionariosDomesticas {
  fw::TnField* CODIGOFUNCCONTR = nullptr;
  fw::TnField* NOMEFUNC = nullptr;
  static auto Campos() {
    using M = TMapCursorListaFuncionariosDomesticas;
    return std::array{FW_CAMPO_MAPEADO(M, CODIGOFUNCCONTR), FW_CAMPO_MAPEADO(M, NOMEFUNC)};
  }
};

// ---------------------------------------------------------------- statements

// The staged pay items of one worker and competence (:PCOMPET, :PCODIGOFUNCCONTR).
struct TnRuvDadosFuncionariosDomesticasSQL {
  static std::string SelectSQL();
};

// The domestic workers (eSocial category 104) with an earning or deduction
// calculated for the company (:PCODIGOEMPRESA) in the competence (:PCOMPET),
// whatever the calculation type.
struct TnRuvListaFuncionariosDomesticasSQL {
  static std::string SelectSQL();
};

// The calculated earnings and deductions of the domestic workers of a company,
// competence and calculation type (:PCODIGOEMPRESA, :PCOMPET, :PTIPOAPURACAO),
// in the column order of PREEXECESOCIALDOM; the payment date of the worker's
// period data, null without it.
struct TnRuvSelectTrabalhadorDomestica {
  static std::string SQL_SELECT();
};

// The company's pay items (earnings :PPROVENTOS and deductions :PDESCONTOS)
// of workers of category :PCATEGESOCIAL without a domestic rubric, in every
// period of the company (:PCODIGOEMPRESA): their codes, and a row when one
// worker (:CODIGOFUNCCONTR) has one.
struct TnRuvEventosNaoRelacionadosDomesticasSQL {
  static std::string SelectSQL();
  static std::string FuncionarioSQL();
};

// ---------------------------------------------------------------- cursors

class TnRuvCursorDadosFuncionariosDomesticas : public fw::TnCursorMap<TMapCursorDadosFuncionariosDomesticas> {
 public:
  TnRuvCursorDadosFuncionariosDomesticas(fw::TnDataHora ACompet, int ACodigoFuncContr);
};

class TnRuvCursorDomesticasSelecionado : public fw::TnCursorMap<TMapTrabalhadorDomesticaSelecionado> {
 public:
  explicit TnRuvCursorDomesticasSelecionado(std::string_view AFiltro);
  static std::unique_ptr<fw::TnCursorMap<TMapTrabalhadorDomesticaSelecionado>> New(std::string_view AFiltro);
  // "... FROM EXECESOCIALDOM EX ", then "WHERE " and the filter when the
  // filter is not blank.
  static std::string GetSql(std::string_view AFiltro);
};

// One row per card label ("Agendados", "Processando", "Verificar",
// "Sucesso" for 3 and 4 together, null for any other status) with its count.
class TnRuvCursorContarCardsDomesticas : public fw::TnCursorMap<TMapCardsDomesticas> {
 public:
  explicit TnRuvCursorContarCardsDomesticas(std::string_view AFiltro);
  static std::unique_ptr<fw::TnCursorMap<TMapCardsDomesticas>> New(std::string_view AFiltro);
  static std::string GetSql(std::string_view AFiltro);
};

// The control rows with their company's name and SELECIONADO 0, by code.
class TnRuvCursorControleDomesticas : public fw::TnCursorMap<TMapControleDomesticas> {
 public:
  explicit TnRuvCursorControleDomesticas(std::string_view AFiltro);
  static std::unique_ptr<fw::TnCursorMap<TMapControleDomesticas>> New(std::string_view AFiltro);
  static std::string GetSql(std::string_view AFiltro);
};

// The employer's portal configuration with establishment 1's inscription
// and, under a power of attorney, its certificate's; one row: the company's
// latest eSocial configuration (by DATAINICIAL) and the latest power of
// attorney in force today. Empty without configuration or establishment 1.
class TnRuvCursorTrabalhadorDomesticaLogin : public fw::TnCursorMap<TMapTrabalhadorDomesticaLogin> {
 public:
  explicit TnRuvCursorTrabalhadorDomesticaLogin(int ACodigoEmpresa);
  static std::string GetSql();
  // The login of the current row: with a certificate its inscription, else
  // the CPF and the password in clear; punctuation removed from both.
  TModelLogin GetLogin();
  // Drops every "." and "-"; any other character ("/" too) stays.
  static std::string RemoverPontuacao(std::string_view Valor);
};

class TnRuvCursorListaFuncionariosDomesticas : public fw::TnCursorMap<TMapCursorListaFuncionariosDomesticas> {
 public:
  TnRuvCursorListaFuncionariosDomesticas(int ACodigoEmpresa, fw::TnData ACompet);
};

}  // namespace corvane
