#pragma once
// The work-accident communications of before the eSocial SST events
// (FUNCCAT), in the printed CAT's terms: the accident, its issuer, the
// insurance affiliation, the contribution salary in force on the accident
// date (the named statement FuncSalario03), the place, two witnesses picked
// from the company's workers' addresses and the PPP registration date. It
// records no eSocial event; the reports nRuvRRCAT and nRuvRRCATUmaFolha
// print it when installed. The establishments, the other companies and the
// workplace rows the place is taken from are read once per module: a
// transfer saved while it stays open is not seen.
#include <memory>
#include <string>

#include "platform/framework/datasets/nClientDataSet_U.h"
#include "platform/framework/modules/nDMClientDataSetRescisao_U.h"

namespace corvane {

inline constexpr const char* kClasseFuncCAT = "TnRuvDMFuncCAT";
inline constexpr const char* kSQLFuncSalario03 = "FuncSalario03";  // (company, contract, date) the salary in force
inline constexpr std::size_t kLimiteDescricaoCAT = 340;
inline constexpr const char* kSelecaoFuncCAT = "CodigoEmpresa;DataAfast_MAIORIGUAL;DataDem_MAIORIGUAL";

inline constexpr const char* kMsgFuncCATEmpresaInvalida = "Código da Empresa inválido!";
inline constexpr const char* kMsgFuncCATContratoInvalido = "Código de Contrato Inválido!";
inline constexpr const char* kMsgFuncCATMotivoInvalido = "Código do Motivo Inválido!";
inline constexpr const char* kMsgFuncCATDataVazia = "Data do Afastamento não pode ser vazia!";
inline constexpr const char* kMsgFuncCATAntesAdmissao =
    "Data Inicial do Histórico deve ser maior que a data de admissão do funcionário!";
inline constexpr const char* kMsgFuncCATReaberturaVazia = "Data de Reabertura não pode ser vazia!";
inline constexpr const char* kMsgFuncCATObitoVazio = "Data do Óbito não pode ser vazia!";
inline constexpr const char* kMsgFuncCATEmitente = "Emitente do CAT Inválido!";
inline constexpr const char* kMsgFuncCATFiliacao = "Tipo de Filiação no I.N.S.S. Inválida!";
inline constexpr const char* kMsgFuncCATLocal = "Local do Acidente Inválido!";
inline constexpr const char* kMsgFuncCATTipo = "Tipo de C.A.T. Inválido!";
inline constexpr const char* kMsgFuncCATTipoSalario = "Tipo do Salário Inválido!";
inline constexpr const char* kMsgFuncCATSequencia = "Seqüência Inválida!";
inline constexpr const char* kMsgFuncCATDescricaoLonga =
    "A descrição do acidente informada ultrapassa o limite de caracteres de impressão, portanto será gerado de "
    "forma parcial no relatório. Continuar?";

// Its value lists and switches are the FUNCCAT entries of
// corvane/health/schema/acidentes_campos.tbl.
class TnRuvDMFuncCAT : public fw::TnDMClientDataSetRescisao {
 public:
  static void GerarPrincAction(fw::TnActionList& lista, const fw::TnExecutarAction& executar,
                               const fw::TnModulos& rodando);

  std::string PegarVerificaSelecao() const override { return kSelecaoFuncCAT; }
  void DepoisConfigurar() override;
  void ValidarDado() override;
  void nClientDataSetAfterInsert() override;
  void nClientDataSetChange(fw::TnField& campo) override;
  void nClientDataSetDefIntEnter(fw::TnField& campo) override;
  void nClientDataSetDefIntButtonClick(fw::TnField& campo) override;

  // The witness's address as the form writes it: the street type's
  // abbreviation, then street, number and complement, each filled one after
  // a blank, every part trimmed on the right, cut to the field's 40.
  static std::string EnderecoTestemunha(const std::string& lograd, const std::string& rua, const std::string& numero,
                                        const std::string& complemento);

 private:
  int Inteiro(const char* campo) const;
  void PreencherSalario();
  void LegendaDataObito();
  void PreencherLocal();
  void EscolherTestemunha(int testemunha);
  void ChecarCodigos();
  void ChecarDataAcidente();
  void ChecarDataObito();
  void ChecarFaixas();
  void NormalizarTestemunhas();
  void PerguntarDescricaoLonga();

  std::unique_ptr<fw::TnClientDataSet> cFuncSalario_;
  std::unique_ptr<fw::TnClientDataSet> cdsEstab_, cdsOutEmp_, cdsFuncLocal_;
};

class TnRuvDCFuncCAT : public fw::TnDMConsultaRescisao {
 public:
  std::string PegarVerificaSelecao() const override { return kSelecaoFuncCAT; }
};

}  // namespace corvane

namespace nRuvDMFuncCAT_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncCAT_U
