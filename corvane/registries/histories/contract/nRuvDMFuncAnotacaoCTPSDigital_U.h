#pragma once
// The annotations of a contract's digital work card: a header per contract
// and validity start (FUNCANOTACAOCTPSDIGITAL) with up to 99 numbered lines
// (FUNCANOTACAOCTPSDIGITALDET) that the admission and contract-alteration
// events carry to the card's "Anotações Gerais". The employer may not note
// anything against the worker's conduct (CLT art. 29 §4): both screens say
// so, and each line is saved only once the person confirms it.
#include <memory>
#include <string>

#include "platform/framework/modules/nDMClientDataSet_U.h"
#include "platform/framework/modules/nModosHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"

namespace corvane {

inline constexpr const char* kClasseAnotacaoCTPSDigitalDet = "TnRuvDMFuncAnotacaoCTPSDigitalDet";

// The lines a header takes.
inline constexpr int kMaximoAnotacoesCTPSDigital = 99;
inline constexpr const char* kMsgMaximoAnotacoesCTPSDigital =
    "Não é possível inserir mais do que 99 observações para o mesmo contrato.";
// The header form's warning, its four lines.
inline constexpr const char* kLinhasAvisoCTPSDigital[] = {
    "ATENÇÃO! ",
    "Os dados informados neste cadastro serão enviados para o eSocial nos eventos S-2200 e S-2206 e utilizados "
    "para alimentar as “Anotações Gerais” da CTPS Digital.",
    "É vedado ao empregador efetuar anotações desabonadoras à conduta do empregado em sua CTPS, conforme orienta "
    "o § 4º do art. 29 da CLT.",
    "Certifique-se de que os dados cadastrados não configuram anotações desabonadoras."};
// The warning as the form shows it: its lines joined by line breaks.
std::string TextoAvisoCTPSDigital();
// The question a line's save asks: the warning's lines each led by a blank,
// then " Confirma a inclusão do registro?".
std::string PerguntaAnotacaoCTPSDigital();

// The installation switch of the header's menu entry (TAVIREL_CTPS_DIGITAL).
bool HabilitaCTPSDigital();

class TnRuvDMFuncAnotacaoCTPSDigital : public fw::TnDMClientDataSet {
 public:
  // Its menu entry, and its right, only when the installation enables it.
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar, const fw::TnModulos& rodando);
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA"; }
  void DataModuleCreate() override;
  void DepoisConfigurar() override;
  void DataModuleDestroy() override;

 private:
  std::unique_ptr<fw::TnRotuloStatus> aviso_;
};

class TnRuvDMFuncAnotacaoCTPSDigitalDet : public fw::TnDMClientDataSet {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIAL"; }
  void ValidarDado() override;
  void nDataSetProviderBeforeUpdateRecord(fw::TnDelta& delta, fw::TnUpdateKind kind, bool& aplicado) override;
};

class TnRuvDCFuncAnotacaoCTPSDigital : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIAL"; }
};

class TnRuvDCFuncAnotacaoCTPSDigitalDet : public fw::TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CODIGOEMPRESA,CODIGOFUNCCONTR,DATAINICIAL,SEQ"; }
};

}  // namespace corvane

namespace nRuvDMFuncAnotacaoCTPSDigital_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncAnotacaoCTPSDigital_U
