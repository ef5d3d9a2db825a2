/*
 * Keeps the responsibles of one factor row, numbering them and refusing a save that breaks their
 * rules. A new record, or a later field change, proposes SEQRESPONSAVEL within the factor row. On
 * saving, ValidarDado runs the checks in turn, and the first that throws ends the save with its
 * message. Whether the contract or the third-party field is enabled decides which person the
 * duplicate and council checks look at.
 */
#include "nRuvDMLaudoMedicoSSTResponsavel_U.h"

#include <stdexcept>
#include <string>

#include "corvane/health/registries/nCarimboRegistroSST_U.h"
#include "nChaveFatorLaudo_U.h"
#include "nRuvDMLAUDOMEDICOSST_U.h"
#include "platform/bookkeeping/nFatorRiscoESocial_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/datasets/nFieldDefinicao_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/modules/nRotuloStatus_U.h"
#include "platform/framework/modules/nUnidadeModulo_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"
#include "platform/payroll/rules/nFuncoesSST_U.h"

namespace corvane {

using namespace fw;

namespace {
// Access follows the right on the factor module, and the order keeps the responsibles of one
// factor row together by sequence.
constexpr TnFatosClasse kFatosLaudoResponsavel{
    .caption = "Responsável",
    .direito = TnDireitoClasse::EmprestadoDe,
    .direitoDe = kClasseLaudoMedicoSST,
    .tabela = "LAUDOMEDICOSSTRESPONSAVEL",
    .sql = "SELECT T.* FROM LAUDOMEDICOSSTRESPONSAVEL T ORDER BY T.CODIGOEMPRESA, T.DATALAUDO, T.CODIGOESTAB, "
           "T.CODIGOFATORRISCO, T.SEQ, T.SEQRESPONSAVEL",
    .verificaSelecao = "CODIGOEMPRESA"};

}  // namespace

// ---------------------------------------------------------------- form

void TnRuvDMLaudoMedicoSSTResponsavel::DepoisConfigurar() {
  TnDMClientDataSet::DepoisConfigurar();
  for (const std::string& campo : SepararLista(ChavePrimaria())) GetDefinicao(campo).SetPodeAlterarChave(false);
  DefinirTextoStatus(*this, "AvisoResponsavel", "RESPONSAVEL", kAvisoResponsavelLaudo, TnCorStatus::Vermelho);
}

void TnRuvDMLaudoMedicoSSTResponsavel::ConfigurarAutoValor(TnField* campo) {
  TnDMClientDataSet::ConfigurarAutoValor(campo);
  CarimbarRegistroDigitado(*this);
}

void TnRuvDMLaudoMedicoSSTResponsavel::nClientDataSetNewRecord() {
  TnDMClientDataSet::nClientDataSetNewRecord();
  ProporSequenciaDoFator(nClientDataSet(), "LAUDOMEDICOSSTRESPONSAVEL", "SEQRESPONSAVEL");
}

void TnRuvDMLaudoMedicoSSTResponsavel::nClientDataSetChange(TnField& campo) {
  TnDMClientDataSet::nClientDataSetChange(campo);
  // The changed field is passed along because numbering belongs to one factor row: a number
  // proposed under one key need not be free under another.
  ProporSequenciaSeLigacao(nClientDataSet(), campo, "LAUDOMEDICOSSTRESPONSAVEL", "SEQRESPONSAVEL");
}

// ---------------------------------------------------------------- checks

void TnRuvDMLaudoMedicoSSTResponsavel::ValidarDado() {
  TnDMClientDataSet::ValidarDado();
  // Comes before the three checks below, which query by person.
  if (nClientDataSet().FieldByName("RESPONSAVEL").EhNulo()) throw std::runtime_error(kMsgResponsavelNulo);
  ChecarCPFTerceiro();
  ChecarPessoaRepetida();
  ChecarTipoConselho();
}

void TnRuvDMLaudoMedicoSSTResponsavel::ChecarCPFTerceiro() {
  const int terceiro = InteiroOuZero(nClientDataSet().FieldByName("CODIGOTERC"));
  // Goes by the code alone, not by whether the field is enabled; a row with no third party reads
  // as 0 and skips the query.
  if (terceiro >= 1 && !payroll::EhCPFValidoResponsavel(Contexto().Conexao(), terceiro))
    throw std::runtime_error(kMsgTerceiroCPFInvalido);
}

// The contract while its field is enabled, else the third party; the row
// itself aside.
void TnRuvDMLaudoMedicoSSTResponsavel::ChecarPessoaRepetida() {
  const TnClientDataSet& ds = nClientDataSet();
  // Without the whole factor key there is no set of rows to compare with, so the check passes.
  if (!ChaveFatorLaudoCompleta(ds)) return;
  const std::string coluna = EstadoCampo("CODIGOFUNCCONTR").enabled ? "CODIGOFUNCCONTR" : "CODIGOTERC";
  TnParametros chave = ChaveFatorLaudo(ds);
  chave.Adicionar("PESSOA", ds.FieldByName(coluna).Valor());
  std::string condicao = std::string(kCondicaoFatorLaudo) + " AND " + coluna + " = :PESSOA";
  // A saved row would otherwise find itself: with contract 7 under sequence 1, saving 1 again
  // passes, while sequence 2 with contract 7 is refused. With no sequence yet, all rows of the
  // factor are compared.
  if (!ds.FieldByName("SEQRESPONSAVEL").EhNulo()) {
    condicao += " AND SEQRESPONSAVEL <> :SEQRESPONSAVEL";
    chave.Adicionar("SEQRESPONSAVEL", ds.FieldByName("SEQRESPONSAVEL").Valor());
  }
  if (PegarTemRegistro("LAUDOMEDICOSSTRESPONSAVEL", "SEQRESPONSAVEL", condicao, chave))
    throw std::runtime_error(kMsgResponsavelRepetido);
}

void TnRuvDMLaudoMedicoSSTResponsavel::ChecarTipoConselho() {
  const TnClientDataSet& ds = nClientDataSet();
  // Trimmed so that padding around the stored code does not defeat the match; this factor skips
  // both council checks.
  if (ApararEspacos(ds.FieldByName("CODIGOFATORRISCO").ComoString()) == bookkeeping::kFatorRiscoAusenciaAgenteNocivo)
    return;
  TnDMConexao& conexao = Contexto().Conexao();
  // Each test depends on its own field being enabled, so a disabled side is never judged. An
  // enabled but empty code goes to the council rule as 0.
  if (EstadoCampo("CODIGOFUNCCONTR").enabled &&
      !payroll::ValidarTipoConselhoFuncionario(conexao, InteiroOuZero(ds.FieldByName("CODIGOEMPRESA")),
                                               InteiroOuZero(ds.FieldByName("CODIGOFUNCCONTR"))))
    throw std::runtime_error(kMsgTipoConselhoInvalido);
  if (EstadoCampo("CODIGOTERC").enabled &&
      !payroll::ValidarTipoConselhoTerceiro(conexao, InteiroOuZero(ds.FieldByName("CODIGOTERC"))))
    throw std::runtime_error(kMsgTipoConselhoInvalido);
}

}  // namespace corvane

namespace nRuvDMLaudoMedicoSSTResponsavel_U {
namespace {
using namespace corvane;
const fw::TnUnidadeModulo kUnidade({}, fw::Classe<TnRuvDMLaudoMedicoSSTResponsavel>(kFatosLaudoResponsavel));
}  // namespace
FW_ROTINAS_UNIDADE(kUnidade)
}  // namespace nRuvDMLaudoMedicoSSTResponsavel_U
