#pragma once
// What the two apportionment modules of the provisions share: the rows that
// split one 13th-salary provision row (PROVISAO13RAT) or one vacation
// provision row (PROVISAOFERRAT) by other company and cost centre, each with
// its share of the month's movements (adjustment, month, payment and the
// difference against the payment, and the same for INSS, FGTS and PIS).
//
// The modules are the detail of their provision module, which creates them
// by class name while the company apportions (gUtilRateio or
// gRateioGerencial on), linked on the provision row's key; they can also be
// opened on their own. The other company shows only while gUtilRateio is on,
// the cost centre only while gRateioGerencial is on. A row is stamped with
// the user and moment of its last save and gets origin 2 (3 while the
// module imports); the checks below refuse a row without its provision's key
// or with a sequence not above 0. The amounts are not compared with the
// provision row, and a row need not name an other company or a cost centre.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"
#include "corvane/frame/nMensagensComuns_U.h"

namespace corvane {

// The provision modules, whose rights the apportionment modules borrow and
// which show them as their detail.
inline constexpr const char* kClasseProvisao13 = "TnRuvDMProvisao13";
inline constexpr const char* kClasseProvisaoFerias = "TnRuvDMProvisaoFerias";
inline constexpr const char* kClasseProvisao13Rat = "TnRuvDMProvisao13Rat";
inline constexpr const char* kClasseProvisaoFerRat = "TnRuvDMProvisaoFerRat";
inline constexpr const char* kClasseConsultaProvisao13Rat = "TnRuvDCProvisao13Rat";
inline constexpr const char* kClasseConsultaProvisaoFerRat = "TnRuvDCProvisaoFerRat";
// The provision row's key, by which its apportionment rows follow it (the
// same names on both sides).
inline constexpr const char* kCamposProvisao13DoRateio = "CODIGOEMPRESA;CODIGOFUNCCONTR;COMPET";
inline constexpr const char* kCamposProvisaoFeriasDoRateio = "CODIGOEMPRESA;CODIGOFUNCCONTR;DATAINICIAL;COMPET";

inline constexpr const char* kCaptionProvisao13Rat = "Provisão 13º Salário Rateio";
inline constexpr const char* kCaptionConsultaProvisao13Rat = "Consulta 13º Salário Rateio";
inline constexpr const char* kCaptionProvisaoFerRat = "Provisões Férias Rateio";
inline constexpr const char* kCaptionConsultaProvisaoFerRat = "Provisões Férias Rateio";

inline constexpr const char* kMsgContratoInvalidoRateio = "Código de Contrato Inválido!";
inline constexpr const char* kMsgDataInicialVaziaRateio = "Data Inicial não pode ser vazia!";
inline constexpr const char* kMsgOrigemInvalidaRateio = "Origem do Dado Inválida!";
inline constexpr const char* kMsgSequenciaInvalidaRateio = "Seqüência Inválida!";

// The status texts: the row's origin, and who saved it last and when.
inline constexpr const char* kStatusOrigemRateio = "Origem";
inline constexpr const char* kStatusUltimaGravacaoRateio = "UltimaGravacao";

// The index of the lookup twins: by other company.
inline constexpr const char* kIndiceNomeRateio = "Nome";

class TnDMProvisaoRateio : public fw::TnDMClientDataSetRescisao {
 public:
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void ValidarDado() override;
  void nClientDataSetAfterScroll() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetAfterPost() override;
  void nClientDataSetAfterCancel() override;

 protected:
  // The vacation rows carry the acquisition period's start.
  virtual bool TemDataInicial() const = 0;
  // The column of the other company the share is charged to.
  virtual const char* CampoOutraEmpresa() const { return "CODIGOOUTEMP"; }

 private:
  void MostrarColunasDoRateio();
  void ChecarChave();
  void Carimbar();
  void MostrarStatus();
};

// The lookup twins: the rows' key, cost centre and other company.
class TnDCProvisaoRateio : public fw::TnDMConsultaRescisao {
 public:
  void ConfigurarTabela() override;
};

}  // namespace corvane
