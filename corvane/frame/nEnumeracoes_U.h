#pragma once
// The framework's enumerations that the payroll modules read through
// TnEnumTipo. Their member order is fixed: modules test members by ordinal.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/framework/modules/nEnumTipo_U.h"

namespace corvane {

// Yes/no flags stored as 0/1.
FW_ENUMERACAO(TnNaoSim, nsNao, nsSim)
class TnNaoSimEnum : public fw::TnEnumTipo<TnNaoSim, TnNaoSimEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnNaoSim, TnNaoSimEnum)

// ORIGEMDADO of legal, history and audited rows.
FW_ENUMERACAO(TnOrigemDado, odCalculado, odDigitado, odImportado)
class TnOrigemDadoEnum : public fw::TnEnumTipo<TnOrigemDado, TnOrigemDadoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnOrigemDado, TnOrigemDadoEnum)

// The rent types of an alimony deduction (TPREND of S-2501's penAlim): 11
// monthly pay, 12 13th salary, 18 RRA, 79 exempt or non-taxable income.
FW_ENUMERACAO(TnTipoRendaPensao, trpRemuneracaoMensal, trpDecimoTerceiro, trpRRA, trpIsento)
class TnTipoRendaPensaoEnum : public fw::TnEnumTipo<TnTipoRendaPensao, TnTipoRendaPensaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnTipoRendaPensao, TnTipoRendaPensaoEnum)

// TIPOCONTR of a contract type ("01" .. "12", "99"), by its number.
FW_ENUMERACAO(TnTipoContrato, tcPrazoDeterminado, tcPrazoIndeterminado, tcTempoParcial, tcDiretor, tcEstagiario,
              tcDomestico, tcTrabalhadorRural, tcDiretorAposentado, tcCooperativado, tcMenorAprendiz, tcAutonomo,
              tcMEI, tcCongrua)
class TnTipoContratoEnum : public fw::TnEnumTipo<TnTipoContrato, TnTipoContratoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnTipoContrato, TnTipoContratoEnum)

// The history kinds of a contract; a member's identifier less its "tt" is
// the history table (TabelaToStr).
FW_ENUMERACAO(TTabela, ttFUNCCARGO, ttFUNCLEGAIS, ttFUNCLOCAL, ttFUNCESCALA, ttFUNCSALARIO, ttDEPENDENTE,
              ttFUNCSINDICATO, ttFUNCSEGURO, ttFUNCSEGUROPROP, ttFUNCESCALAVALETRANSP, ttFUNCCTPS,
              ttFUNCESCALAVALEREFEICAO, ttFUNCESTABIL, ttFUNCQUALIF, ttFUNCADICIONAL, ttFUNCLOCALCTB,
              ttFUNCCONTRINTERMITENTE, ttFUNCPIX)
class TTabelaEnum : public fw::TnEnumTipo<TTabela, TTabelaEnum> {};
FW_CLASSE_ENUM(TTabela, TTabelaEnum)
std::string TabelaToStr(TTabela tabela);

// eSocial worker categories (CATEGESOCIAL, eSocial table 1); ordinal 0 is
// no category.
FW_ENUMERACAO(TnCategoriaeSocial, ceNenhuma, ce101, ce102, ce103, ce104, ce105, ce106, ce107, ce108, ce111, ce201,
              ce202, ce301, ce302, ce303, ce304, ce305, ce306, ce307, ce308, ce309, ce310, ce311, ce312, ce313, ce401,
              ce410, ce501, ce701, ce711, ce712, ce721, ce722, ce723, ce731, ce734, ce738, ce741, ce751, ce761, ce771,
              ce781, ce901, ce902, ce903, ce904, ce905, ce906)
class TnCategoriaeSocialEnum : public fw::TnEnumTipo<TnCategoriaeSocial, TnCategoriaeSocialEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnCategoriaeSocial, TnCategoriaeSocialEnum)

// Situation types (TIPOSIT of SITUACAO, two digits, by number); ordinal 0 is
// no type. The last two members have no code the situation registry offers.
FW_ENUMERACAO(TnTipoSituacao, tsNenhum, ts01, ts02, ts03, ts04, ts05, ts06, ts07, ts08, ts09, ts10, ts11, ts12, ts13,
              ts14, ts15, ts16, ts17, ts18, ts19, ts20, ts21, ts22, ts23, ts24, ts25, ts26, ts27, ts28, ts30, ts37,
              ts40, ts43, ts45, ts46, ts47, ts48, ts99, tsReservado1, tsReservado2)
class TnTipoSituacaoEnum : public fw::TnEnumTipo<TnTipoSituacao, TnTipoSituacaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
  static std::vector<std::string> ListaNomes();
};
FW_CLASSE_ENUM(TnTipoSituacao, TnTipoSituacaoEnum)

// eSocial reasons for ending a contract (eSocial table 19, codes 01 to 47):
// the member of ordinal n stands for code n + 1.
FW_ENUMERACAO(TnMotivoDesligamentoeSocial, md01, md02, md03, md04, md05, md06, md07, md08, md09, md10, md11, md12,
              md13, md14, md15, md16, md17, md18, md19, md20, md21, md22, md23, md24, md25, md26, md27, md28, md29,
              md30, md31, md32, md33, md34, md35, md36, md37, md38, md39, md40, md41, md42, md43, md44, md45, md46,
              md47)
class TnMotivoDesligamentoeSocialEnum : public fw::TnEnumTipo<TnMotivoDesligamentoeSocial, TnMotivoDesligamentoeSocialEnum> {
 public:
  static std::vector<std::int32_t> ListaValores();
};
FW_CLASSE_ENUM(TnMotivoDesligamentoeSocial, TnMotivoDesligamentoeSocialEnum)

// PERDEFERIAS of a situation: how a leave in it weighs on the acquisition
// period (stored 1 to 4).
FW_ENUMERACAO(TnPeriodoFerias, pfMaisDe6Meses, pfMaisDe30Dias, pfAcrescentaPeriodo, pfNaoPerde)
class TnPeriodoFeriasEnum : public fw::TnEnumTipo<TnPeriodoFerias, TnPeriodoFeriasEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {1, 2, 3, 4}; }
  static std::vector<std::string> ListaNomes() {
    return {"Mais de 6 meses, mesmo ininterruptos", "Mais de 30 dias",
            "Acrescenta o Tempo de Afastamento ao Período Aquisitivo", "Não perde"};
  }
};
FW_CLASSE_ENUM(TnPeriodoFerias, TnPeriodoFeriasEnum)

// HORASMENSAL / HORASHORISTA of a situation: the hours of a leave day come
// from the scale or from the weekly rest (stored 1, 2).
FW_ENUMERACAO(TnHoraMensalista, hmEscala, hmDSR)
class TnHoraMensalistaEnum : public fw::TnEnumTipo<TnHoraMensalista, TnHoraMensalistaEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {1, 2}; }
  static std::vector<std::string> ListaNomes() { return {"Escala", "DSR"}; }
};
FW_CLASSE_ENUM(TnHoraMensalista, TnHoraMensalistaEnum)
FW_ENUMERACAO(TnHoraHorista, hhEscala, hhDSR)
class TnHoraHoristaEnum : public fw::TnEnumTipo<TnHoraHorista, TnHoraHoristaEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {1, 2}; }
  static std::vector<std::string> ListaNomes() { return {"Escala", "DSR"}; }
};
FW_CLASSE_ENUM(TnHoraHorista, TnHoraHoristaEnum)

// How a company keeps its seniority add-ons (gSistemaAnuidade, from
// CFGEMPRESARUV.SISTEMAANUIDADE): not configured, the seniority tables and the
// contracts' "Anuidades Diversas", the rules by company, union and contract,
// or the union rules alone.
FW_ENUMERACAO(TnCfgAnuidade, caNaoConfigurado, caAnuidadesDiversas, caRegrasAnuidade, caRegrasSindicato)
class TnCfgAnuidadeEnum : public fw::TnEnumTipo<TnCfgAnuidade, TnCfgAnuidadeEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {0, 1, 2, 3}; }
  static std::vector<std::string> ListaNomes() {
    return {"Não Configurado", "Anuidades Diversas", "Empresa, Sindicato e Funcionário", "Somente Sindicato"};
  }
};
FW_CLASSE_ENUM(TnCfgAnuidade, TnCfgAnuidadeEnum)

// TIPOSELECAO of a selection: the kind of its members (stored 1 to 7). The
// descriptions are the members' plural as messages name them.
FW_ENUMERACAO(TnTipoSelecao, tsFuncionario, tsEmpresa, tsSindicato, tsCargo, tsOrganograma, tsOutraEmpresa,
              tsEscala)
class TnTipoSelecaoEnum : public fw::TnEnumTipo<TnTipoSelecao, TnTipoSelecaoEnum> {
 public:
  static std::vector<std::int32_t> ListaValores() { return {1, 2, 3, 4, 5, 6, 7}; }
  static std::vector<std::string> ListaNomes() {
    return {"Funcionário", "Empresa", "Sindicato", "Cargo", "Organograma", "Outra Empresa", "Escala"};
  }
  static std::vector<std::string> ListaDescricoes() {
    return {"Funcionário(s)", "Empresa(s)",       "Sindicato(s)", "Cargo(s)",
            "Organograma(s)", "Outra Empresa(s)", "Escala(s)"};
  }
};
FW_CLASSE_ENUM(TnTipoSelecao, TnTipoSelecaoEnum)

}  // namespace corvane
