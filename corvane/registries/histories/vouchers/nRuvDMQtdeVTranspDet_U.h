#pragma once
// The passes of each day of a transport-voucher quantity (QTDEVTRANSPDET):
// the line, its category and letter read from the line, the passes and the
// value of one pass, and the day's total. A day lies in the competence's
// window. The web form's totals of the master row come from
// GetValoresTotalizadoresCloudAjax.
#include <string>

#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kSelecaoQtdeVTranspDet = "CodigoEmpresa;Compet_MAIORIGUAL;DataDem_MAIORIGUAL";
inline constexpr const char* kCampoValorPasseTotal = "ValorPasseTotal";

inline constexpr const char* kMsgDataPassagemVazia = "Data da Passagem não pode ser vazia!";
inline constexpr const char* kMsgOrigemDadoInvalida = "Origem do Dado Inválida!";
inline constexpr const char* kMsgQtdePasseZero = "Quantidade de Passes do Dia deve ser maior que Zero!";
inline constexpr const char* kMsgValorPasseZero = "Valor do Passe deve ser maior que Zero!";

class TnRuvDMQtdeVTranspDet : public fw::TnDMClientDataSetRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoQtdeVTranspDet; }
  void AntesConfigurar() override;
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void ConfigurarAutoValor(fw::TnField* campo) override;
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetCalcFields() override;
  void nClientDataSetChange(fw::TnField& campo) override;
};

// The days with the line's name.
class TnRuvDCQtdeVTranspDet : public fw::TnDMClientDataSetRescisao {
 public:
  int PegarTipoObjeto() const override { return 2; }
  std::string PegarVerificaSelecao() const override;
  void DataModuleCreate() override;
  void ConfigurarTabela() override;
  void DepoisConfigurar() override;
};

}  // namespace corvane

namespace nRuvDMQtdeVTranspDet_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMQtdeVTranspDet_U
