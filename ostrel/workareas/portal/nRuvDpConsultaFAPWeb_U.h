#pragma once
// "Consulta FAP" (TnRuvDpConsultaFAPWeb): the accident prevention factor of
// every establishment of a company for a base year, read on the social
// security's FAP portal in the installation's browser and stored in
// INTEGRACAOFAP (the company's row for 1 January of the base year) and
// INTEGRACAOFAPESTAB (one row per establishment read). The payroll's FAP
// integration creates it by class name under the instance "ConsultaFAPWeb",
// fills its four hidden parameters and shows it modally; the person finishes
// the portal login, the screen walks the establishments by itself and closes
// its form once all are read and written.
//
// An establishment the portal offers no value for (no such year, no such
// establishment, a value that is not a number) gets -1 and is not written. A
// new establishment row takes the RAT and the lawsuit codes of the
// establishment's latest earlier competence; one without any is reported and
// left out. The write is one transaction: a failure rolls everything back
// and reaches the caller as kMsgErroPersistirFAP + its message. The FAP
// portal's address is an installation setting (TAVIREL_PORTAL_FAP), empty by
// default; the password goes into the page as a script string and is never
// logged or shown.
#include <memory>
#include <string>
#include <vector>

#include "platform/framework/values/nDecimal_U.h"
#include "platform/report/nDMPowerParamWebChrome_U.h"

namespace ostrel {

inline constexpr const char* kClasseConsultaFAPWeb = "TnRuvDpConsultaFAPWeb";
inline constexpr const char* kInstanciaConsultaFAPWeb = "ConsultaFAPWeb";
inline constexpr const char* kPaginaLoginFAP = "/FapWeb/pages/login.xhtml";
inline constexpr const char* kPaginaResultadoFAP = "FapWeb/pages/consulta/resultadoConsultaFap";
inline constexpr const char* kNotificacaoValorFAP = "VALOR_FAP_ORIGINAL";
inline constexpr const char* kMsgErroBuscarEstabelecimentos = "Ocorreu um erro ao buscar os Estabelecimentos.";
inline constexpr const char* kMsgErroPersistirFAP = "Erro ao Persistir Dados Tabelas de Integração FAP: ";
inline constexpr const char* kMsgEnderecoFAP =
    "O endereço do portal FAP não está configurado nesta instalação; nada foi enviado.";

// One establishment of the company and the FAP read for it (0 until read, -1 none).
class TnEstabelacimento {
 public:
  TnEstabelacimento(int empresa, int estab, std::string inscricao)
      : FCodigoEmpresa(empresa), FCodigoEstab(estab), FInscricaoFederal(std::move(inscricao)) {}
  int CodigoEmpresa() const { return FCodigoEmpresa; }
  int CodigoEstab() const { return FCodigoEstab; }
  const std::string& InscricaoFederal() const { return FInscricaoFederal; }  // digits only
  double PercentualFap() const { return FPercentualFap; }
  // The value as read, exact (0 until read, -1 when none).
  const fw::TnDecimal& ValorFap() const { return FValorFap; }
  void SetFap(const fw::TnDecimal& valor) {
    FValorFap = valor;
    FPercentualFap = static_cast<double>(valor.Unidades());
    for (int i = 0; i < valor.Escala(); ++i) FPercentualFap /= 10;
  }

 private:
  int FCodigoEmpresa;
  int FCodigoEstab;
  std::string FInscricaoFederal;
  double FPercentualFap = 0;
  fw::TnDecimal FValorFap;
};

class TnListaEstabelecimentos {
 public:
  void Adicionar(std::shared_ptr<TnEstabelacimento> estabelecimento) { FLista.push_back(std::move(estabelecimento)); }
  int Count() const { return static_cast<int>(FLista.size()); }
  TnEstabelacimento& operator[](int i) const { return *FLista.at(static_cast<std::size_t>(i)); }

 private:
  std::vector<std::shared_ptr<TnEstabelacimento>> FLista;
};

class TnRuvDpConsultaFAPWeb : public report::TnDMPowerParamWebChrome {
 public:
  TnRuvDpConsultaFAPWeb();
  ~TnRuvDpConsultaFAPWeb() override;

  void CriarParametros() override;
  void DataModuleCreate() override;
  void Executar() override;
  void DepoisExecutareFecharTransacao() override;

  void DocumentComplete(const std::string& endereco) override;
  void Notificar(const std::vector<std::string>& campos) override;

  void SetEnderecoPortal(std::string endereco) { FEnderecoPortal = std::move(endereco); }
  const TnListaEstabelecimentos& Estabelecimentos() const { return *FListaEstabelecimentos; }
  int Indice() const { return FIndice; }
  bool FinalizouProcesso() const { return FFinalizarProcesso; }

  // A portal value as a number ("1,2345", "1.2345"); -1 when it is none.
  static fw::TnDecimal LerDecimalFAP(const std::string& texto);
  // The reading script of an establishment: the year, the establishment, the value.
  std::string ScriptLeitura(const TnEstabelacimento& estabelecimento) const;

 private:
  void CarregarEstabelecimentos();
  void AbrirLogin();
  void ScriptLogin();
  void ProximoEstabelecimento();
  void GravarResultados();
  void GravarEstabelecimento(const TnEstabelacimento& estabelecimento, const fw::TnData& compet);
  fw::TnData Competencia() const;

  std::unique_ptr<TnListaEstabelecimentos> FListaEstabelecimentos = std::make_unique<TnListaEstabelecimentos>();
  int FIndice = 0;
  bool FFinalizarProcesso = false;
  std::string FEnderecoPortal;
};

}  // namespace ostrel

namespace nRuvDpConsultaFAPWeb_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDpConsultaFAPWeb_U
