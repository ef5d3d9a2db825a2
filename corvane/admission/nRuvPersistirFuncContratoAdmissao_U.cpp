/*
 * Builds one FUNCCONTRATO row from the staged admission row, either with the registry's insert
 * statement or through a registry dataset. The insert's own parameter names decide which staged
 * columns are copied, and a few values are then chosen over the copies before the parameters are
 * typed. If the code is taken, a callback changes the staged row during the insert, so code that
 * runs afterwards must read the contract code from that row again.
 */
#include "nRuvPersistirFuncContratoAdmissao_U.h"

#include <chrono>
#include <stdexcept>

#include "corvane/registries/employee/nGravacaoFuncionarioCompleto_U.h"
#include "corvane/registries/employee/nGravacaoTrabalhador_U.h"
#include "corvane/registries/employee/nRuvFuncionarioInsSQLContrato_U.h"
#include "platform/framework/datasets/nCampoDataSet_U.h"
#include "platform/framework/modules/nContextoHost_U.h"
#include "platform/framework/sql/nUtilSQL_U.h"
#include "platform/framework/values/nTexto_U.h"

namespace corvane {

using namespace fw;

namespace {
// The staged profile column is the contract's PERFILVESPINO.
std::string ColunaContratoAdmissao(const std::string& coluna) {
  // PERFILROVIREV is looked up as PERFILVESPINO, while a name such as DATAADM comes back
  // unchanged.
  return IguaisSemCaixa(coluna, "PERFILROVIREV") ? std::string("PERFILVESPINO") : coluna;
}
}  // namespace

// Reads the list out of the insert statement once and keeps it for the life of the program. A
// parameter added to that statement is therefore copied from the staged row without a change here,
// and the staged row must have a column of that name.
const std::vector<std::string>& TPersistirFuncContratoAdmissao::CamposFuncContrato() {
  static const std::vector<std::string> campos = [] {
    std::vector<std::string> c;
    for (const std::string& nome : AnalisarParametros(nRuvFuncionarioInsSQL::InsertFuncContrato()).nomes) {
      const std::string coluna = nome.substr(1);
      if (coluna != "DATAOPCAOFGTS" && coluna != "STATUSSINCKIV") c.push_back(coluna);
    }
    return c;
  }();
  return campos;
}

// With comMatricula the registration becomes the code as text: 9105 is stored as "9105". Without
// it the staged registration is left alone.
void TPersistirFuncContratoAdmissao::GravarContratoNoRascunho(int codigo, bool comMatricula) {
  TnClientDataSet& cds = CDSAdmissao();
  cds.Edit();
  cds.FieldByName("CODIGOFUNCCONTR").DefinirValor(TnValor(codigo));
  if (comMatricula) cds.FieldByName("MATRICULAESOCIAL").DefinirValor(TnValor(std::to_string(codigo)));
  cds.Post();
}

void TPersistirFuncContratoAdmissao::PrepararInsertFuncContrato() {
  TnClientDataSet& cds = CDSAdmissao();
  // The copy goes first because the lines below put chosen values over copied ones; the true asks
  // for names with the leading "p".
  AtribuirParametros(CamposFuncContrato(), true);
  TnParametros& p = Parametros();
  p.Adicionar("pSTATUSSINCKIV", static_cast<std::int16_t>(0));
  p.Adicionar("pCODIGOFUNCPESSOA", InteiroRascunho(cds.FieldByName("CODIGOFUNCPESSOA").Valor()));
  // The option date only when opting and given; the admission otherwise.
  const TnValor opcao = cds.FieldByName("DATAOPCAOFGTS").Valor();
  // Opting with 15/04/2026 gives that date; opting with no date, or not opting with 15/04/2026
  // staged, gives DATAADM.
  const bool optante = ApararEspacos(cds.FieldByName("OPTANTEFGTS").ComoString()) == "1";
  p.Adicionar("pDATAOPCAOFGTS", optante && !opcao.EhNulo() ? opcao : cds.FieldByName("DATAADM").Valor());
  if (InteiroRascunho(cds.FieldByName("CODIGOUSUARIO").Valor()) == 0)
    p.Adicionar("pCODIGOUSUARIO", TnContextoHost::Atual().CodigoUsuario());
  for (const char* coluna : {"PREVTERMAFASTVT", "EMITECARTAO", "ANTECIPDECIMOTERCEIROEFERIAS"})
    if (cds.FieldByName(coluna).EhNulo()) p.Adicionar(std::string("p") + coluna, std::string("0"));
  // Typed as the contract's columns, without changing a value chosen above.
  TiparComoTabela("FUNCCONTRATO", ColunaContratoAdmissao);
}

void TPersistirFuncContratoAdmissao::Inserir() {
  PrepararInsertFuncContrato();
  TnClientDataSet& cds = CDSAdmissao();
  const int empresa = InteiroRascunho(cds.FieldByName("CODIGOEMPRESA").Valor());
  const int contrato = InteiroRascunho(cds.FieldByName("CODIGOFUNCCONTR").Valor());
  // Compared before the insert, because the callback below changes the staged code.
  const bool matriculaSegue =
      std::string(ApararEspacos(cds.FieldByName("MATRICULAESOCIAL").ComoString())) == std::to_string(contrato);
  InserirTrabalhadorComCodigoLivre(
      nRuvFuncionarioInsSQL::InsertFuncContrato(), Parametros(), "pCODIGOFUNCCONTR",
      [empresa] { return ProximoCodigoContratoTrabalhador(empresa); },
      [&](std::int64_t novo) {
        // The registration is a parameter of its own, so it has to move along with the key. Staged
        // code 1 with registration "1" moving to 41 writes "41", while "OUTRA" stays.
        if (matriculaSegue) Parametros().Tipado("pMATRICULAESOCIAL", std::to_string(novo), TnTipoCampo::String);
        GravarContratoNoRascunho(static_cast<int>(novo), matriculaSegue);
      },
      kMsgCodigoContratoINS, std::chrono::milliseconds(1000));
  // The code is read again here, since the one in contrato may have been given up for another.
  RegistrarCadastroNovoSefip(empresa, InteiroRascunho(cds.FieldByName("CODIGOFUNCCONTR").Valor()));
}

void TPersistirFuncContratoAdmissao::Alterar() {
  TnClientDataSet& cds = CDSAdmissao();
  TnRegistroINS registro("TnRuvDMFuncContrato");
  TnDMClientDataSet& dm = registro.DM();
  const auto linha = nRuvFuncionarioInsSQL::GetCadastroFuncContrato(
      InteiroRascunho(cds.FieldByName("CODIGOEMPRESA").Valor()),
      InteiroRascunho(cds.FieldByName("CODIGOFUNCCONTR").Valor()));
  dm.AbrirComSQL(linha.sql, linha.parametros);
  TnClientDataSet& ds = dm.nClientDataSet();
  if (ds.IsEmpty()) throw std::runtime_error(kMsgContratoNaoEncontradoINS + cds.FieldByName("CODIGOFUNCCONTR").ComoString());
  // Lets the copy leave columns empty without the dataset refusing the post; field 0 keeps its
  // setting.
  for (int i = 1; i < ds.FieldCount(); ++i) ds.Fields(i).Required = false;
  CopiarDoRascunho(ds);
  dm.Gravar();
}

}  // namespace corvane
