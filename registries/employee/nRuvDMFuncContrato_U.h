#pragma once
// Employment contracts (FUNCCONTRATO): one row per contract of a company,
// each pointing at the person who holds it (FUNCPESSOA); a person may hold
// several. The row carries the contract's type, admission, FGTS option,
// experience term, pay settings, bank account, eSocial category and the
// data the admission event needs; saving records the contract's eSocial
// operation. A new contract takes the company's next free code, and again
// the next one when another user saved that code first.
#include <string>
#include <string_view>

#include "platform/bookkeeping/nDMClientDataSeteSocial_U.h"
#include "platform/framework/modules/nModosHost_U.h"

namespace corvane {

using namespace fw;

inline constexpr const char* kMsgInscricaoINSSInvalida = "Número da inscrição no INSS inválido!";
inline constexpr const char* kMsgImpostoGPSIncorreto = "Imposto (código de recolhimento e variação) incorreto.";
inline constexpr const char* kMsgSemCodigoContrato =
    "Não foi possível gerar um código que não está sendo utilizado no Contrato.";
inline constexpr const char* kMascaraInscricaoINSS = "999.99999.99.9";
// The tax group of the individual social-security guide's taxes.
inline constexpr const char* kGrupoImpostoGPSIndividual = "4.02";

// Published by the class, called by name: a JSON document with CODIGOEMPRESA
// and CODIGOFUNCCONTR, the given contract when the company has it, else the
// company's highest contract code (0 without contracts).
std::string PegarUltimoContratoFuncionario(int codigoEmpresa, int codigoFuncContr);
// "[Adm:dd/mm/aaaa]" (a blank without admission date), the worker's
// situation and its colour name, joined by ";".
std::string PegarSituacaoFuncionario(int codigoEmpresa, int codigoFuncContr);
// The neighbouring contract of a calculation period (arguments as a JSON
// object: ORIGEM "anterior" (default) or any other for the next one,
// CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR): {"CODIGOFUNCCONTR": n},
// 0 when there is none.
std::string DadosContratoAjax(std::string_view argumentosJSON);

// Its value lists, lookups, automatic code and the field rules that depend
// only on the row are the FUNCCONTRATO entries of schema/contrato.tbl.
class TnRuvDMFuncContrato : public TnDMClientDataSetRescisaoeSocial {
 public:
  // The menu item, with its shortcut.
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);

  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(TnField* campo) override;
  void ConfigurarAutoValor(TnField* campo) override;
  void ValidarDado() override;
  void DepoisCriarFiltro(const TnField& campo, std::string& filtro) override;
  void nClientDataSetDefIntExit(TnField& campo) override;
  bool nClientDataSetSetText(TnField& campo, std::string_view texto) override;
  void nClientDataSetBeforePost() override;
  void nDataSetProviderBeforeUpdateRecord(TnDelta& delta, TnUpdateKind kind, bool& aplicado) override;

  // The company switches the web form reads: gUtilCalcProf, gUtilValeTransp
  // and eSocialLigado (a JSON document).
  std::string PegarJsonConfigExtra() const;

 private:
  void MascararInscricaoINSS();
  void PreencherPadroes(const TnField* campo);
  void ChecarImpostosGPS();
  void InserirComCodigoLivre(TnDelta& delta);
};

// The contract entry the retification of registration data lists as a
// detail of the person: the registry itself, its right the retification's.
class TnRuvDMFuncContratoDet : public TnRuvDMFuncContrato {
 public:
  static void GerarPrincAction(TnActionList& lista, const TnExecutarAction& executar, const TnModulos& rodando);
};

// The lookup twin: the company's contracts with the person's name and CPF.
class TnRuvDCFuncContrato : public TnDMConsulta {
 public:
  std::string PegarVerificaSelecao() const override { return "CodigoEmpresa"; }
  void ConfigurarCampo(TnField* campo) override;
};

}  // namespace corvane

namespace nRuvDMFuncContrato_U {
void Inicializar();
void Finalizar();
}  // namespace nRuvDMFuncContrato_U
