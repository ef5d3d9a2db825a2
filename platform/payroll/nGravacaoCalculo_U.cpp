/*
 * Stores one contract's calculated payroll for a period: its pay items, tax bases, period row and,
 * when asked, the calculation memory. Gravar runs these steps in turn, and each one deletes or
 * updates what an earlier run left before it inserts, so a recalculation replaces results instead
 * of piling them up. Pay items whose ORIGEMDADO is not 1 survive and win over calculated ones. The
 * number held in seqCalculo_ is shared by the contracts saved through the same object.
 */
#include "nGravacaoCalculo_U.h"

#include <set>
#include <string>

#include "nClientDataSet_U.h"
#include "nDMConexao_U.h"

namespace fw::folha {
namespace {

constexpr int kOrigemCalculado = 1;
constexpr std::size_t kTamanhoDescricaoMemoria = 500;

// Lets a period without a competence reach the column as NULL instead of a zero date.
TnValor DataOuNulo(TnData d) { return d.EhZero() ? TnValor() : TnValor(d); }

// At most `maximo` bytes, never cutting a UTF-8 character.
std::string Cortar(const std::string& texto, std::size_t maximo) {
  if (texto.size() <= maximo) return texto;
  // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back while it would
  // fall on one. With a limit of 500 and a two-byte character at offsets 499 and 500, n drops to
  // 499 and the character is left out whole. Reading texto[n] stays in range because the text is
  // longer than the limit here.
  std::size_t n = maximo;
  while (n > 0 && (static_cast<unsigned char>(texto[n]) & 0xC0) == 0x80) --n;
  return texto.substr(0, n);
}

}  // namespace

TnGravacaoCalculo::TnGravacaoCalculo(TnDMConexao& conexao, const TnPeriodoFolha& periodo, int codigoUsuario,
                                     bool gravarMemoria)
    : conexao_(conexao), periodo_(periodo), usuario_(codigoUsuario), gravarMemoria_(gravarMemoria) {}

void TnGravacaoCalculo::Gravar(const TnDadosContrato& dados, const TnResultadoContrato& resultado) {
  GravarItens(resultado);
  GravarImpostos(dados, resultado);
  GravarFuncPerCalculo(dados);
  // With the flag off, memory lines from an earlier run stay as they are.
  if (gravarMemoria_) GravarMemoria(resultado);
}

void TnGravacaoCalculo::GravarItens(const TnResultadoContrato& r) {
  const TnParametros chave{{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"C", r.contrato}};
  conexao_.Executar(
      "DELETE FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C AND "
      "ORIGEMDADO = 1",
      chave);
  // Must be read after the delete: what remains then has another origin, and its codes block the
  // insert below. If item 10 is among them, the calculated item 10 is skipped and the existing row
  // keeps its value.
  std::set<int> digitados;
  auto ds = conexao_.Abrir(
      "SELECT CODIGOEVENTO FROM CALCULOEVENTO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND "
      "CODIGOFUNCCONTR = :C",
      chave);
  for (ds->First(); !ds->Eof(); ds->Next()) digitados.insert(ds->FieldByName("CODIGOEVENTO").ComoInteger());
  // Taken once, so the contract's items carry the same time.
  const TnDataHora agora = TnDataHora::Agora();
  for (const auto& item : r.itens) {
    if (!item.gravar || digitados.count(item.codigo)) continue;
    conexao_.Executar(
        "INSERT INTO CALCULOEVENTO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, CODIGOEVENTO, BASEEVENTO, "
        "REFEREVENTO, VALOREVENTO, ORIGEMDADO, CODIGOUSUARIO, DATAHORALCTO) VALUES (:E, :P, :C, :EV, :B, :R, :V, :O, "
        ":U, :D)",
        {{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"C", r.contrato}, {"EV", item.codigo},
         {"B", item.base.Arredondar(9)}, {"R", item.referencia}, {"V", item.valor}, {"O", kOrigemCalculado},
         {"U", usuario_}, {"D", agora}});
  }
}

// One row per contract and period; SEQ numbers the contract's rows across
// periods.
void TnGravacaoCalculo::GravarImpostos(const TnDadosContrato& d, const TnResultadoContrato& r) {
  const TnParametros chave{{"E", periodo_.empresa}, {"P", periodo_.periodo}, {"C", r.contrato}};
  conexao_.Executar(
      "DELETE FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C", chave);
  // Read after the delete, so the removed row does not count. With SEQ 1, 2 and 3 stored,
  // recalculating the period that held 3 gives 3 again, while the one that held 2 moves to 4. A
  // contract without rows starts at 1.
  auto seq = conexao_.Abrir(
      "SELECT COALESCE(MAX(SEQ), 0) + 1 AS SEQ FROM IMPOSTOCALCULO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
      {{"E", periodo_.empresa}, {"C", r.contrato}});
  const auto& imp = r.impostos;
  conexao_.Executar(
      "INSERT INTO IMPOSTOCALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, CODIGOPERCALCULO, SEQ, CODIGOESTAB, BASEFGTSNORM, "
      "VALORFGTSNORM, REMUNERACAO, SALINSSFIXO) VALUES (:E, :C, :P, :S, :ES, :BF, :VF, :R, :BI)",
      {{"E", periodo_.empresa}, {"C", r.contrato}, {"P", periodo_.periodo}, {"S", seq->FieldByName("SEQ").ComoInteger()},
       {"ES", d.codigoEstab}, {"BF", imp.baseFGTS}, {"VF", imp.valorFGTS}, {"R", imp.remuneracao},
       {"BI", imp.baseINSS}});
}

// The contract's row of the period, with the history rows the calculation
// used; a row already there keeps its other columns.
void TnGravacaoCalculo::GravarFuncPerCalculo(const TnDadosContrato& d) {
  // Zero stands for a number not taken yet. The first contract fetches it and later ones reuse it,
  // which ties their rows together under one SEQCALCULO.
  if (seqCalculo_ == 0) {
    auto ds = conexao_.Abrir("SELECT COALESCE(MAX(SEQCALCULO), 0) + 1 AS SEQ FROM FUNCPERCALCULO");
    seqCalculo_ = ds->FieldByName("SEQ").ComoInt64();
  }
  // Job, schedule, place and salary dates left at zero fall back to the admission date; the
  // payment date has no fallback and is passed as it is.
  const TnData adm = d.dataAdm;
  TnParametros p{{"E", periodo_.empresa},
                 {"P", periodo_.periodo},
                 {"C", d.contrato},
                 {"DC", d.dataCargo.EhZero() ? adm : d.dataCargo},
                 {"DE", d.dataEscala.EhZero() ? adm : d.dataEscala},
                 {"DL", d.dataLocal.EhZero() ? adm : d.dataLocal},
                 {"DS", d.dataSalario.EhZero() ? adm : d.dataSalario},
                 {"DP", d.dataPgto},
                 {"SQ", seqCalculo_},
                 {"U", usuario_},
                 {"H", TnDataHora::Agora()},
                 {"SS", d.seqSalario}};
  const auto n = conexao_.Executar(
      "UPDATE FUNCPERCALCULO SET DATACARGO = :DC, DATAESCALA = :DE, DATALOCAL = :DL, DATASALARIO = :DS, "
      "DATAPGTOFOLHA = :DP, SEQCALCULO = :SQ, CODIGOUSUARIO = :U, DATAHORALCTO = :H, ORIGEMDADO = 1, "
      "SEQFUNCSALARIO = :SS WHERE CODIGOEMPRESA = :E AND CODIGOPERCALCULO = :P AND CODIGOFUNCCONTR = :C",
      p);
  // The update's row count decides between the two statements. An existing row thus keeps its
  // EMITEENVEL and GERARESOCIAL, which only the insert sets, both to 1.
  if (n > 0) return;
  conexao_.Executar(
      "INSERT INTO FUNCPERCALCULO (CODIGOEMPRESA, CODIGOPERCALCULO, CODIGOFUNCCONTR, DATACARGO, DATAESCALA, DATALOCAL, "
      "DATASALARIO, DATAPGTOFOLHA, EMITEENVEL, SEQCALCULO, CODIGOUSUARIO, DATAHORALCTO, ORIGEMDADO, GERARESOCIAL, "
      "SEQFUNCSALARIO) VALUES (:E, :P, :C, :DC, :DE, :DL, :DS, :DP, '1', :SQ, :U, :H, 1, 1, :SS)",
      p);
}

void TnGravacaoCalculo::GravarMemoria(const TnResultadoContrato& r) {
  conexao_.Executar(
      "DELETE FROM MEMORIACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C AND CODIGOPERCALCULO = :P",
      {{"E", periodo_.empresa}, {"C", r.contrato}, {"P", periodo_.periodo}});
  // SEQ goes on from the contract's highest number left in any period, while IDEVENTO restarts at
  // 1 on each save. If 40 is the highest, three lines get SEQ 41 to 43 and IDEVENTO 1 to 3.
  auto ds = conexao_.Abrir(
      "SELECT COALESCE(MAX(SEQ), 0) AS SEQ FROM MEMORIACALCULO WHERE CODIGOEMPRESA = :E AND CODIGOFUNCCONTR = :C",
      {{"E", periodo_.empresa}, {"C", r.contrato}});
  int seq = ds->FieldByName("SEQ").ComoInteger();
  int id = 0;
  for (const auto& linha : r.memoria) {
    conexao_.Executar(
        "INSERT INTO MEMORIACALCULO (CODIGOEMPRESA, CODIGOFUNCCONTR, SEQ, CODIGOPERCALCULO, CODIGOTIPOCALC, COMPET, "
        "CODIGOEVENTO, IDEVENTO, VALOREVENTO, DESCFORMULA) VALUES (:E, :C, :S, :P, :T, :CP, :EV, :ID, :V, :DF)",
        {{"E", periodo_.empresa}, {"C", r.contrato}, {"S", ++seq}, {"P", periodo_.periodo}, {"T", periodo_.tipoCalc},
         {"CP", DataOuNulo(periodo_.compet)}, {"EV", linha.codigoEvento}, {"ID", ++id}, {"V", linha.valor.Arredondar(9)},
         {"DF", Cortar(linha.descricao, kTamanhoDescricaoMemoria)}});
  }
}

}  // namespace fw::folha
